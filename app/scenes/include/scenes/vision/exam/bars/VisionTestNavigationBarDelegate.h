#pragma once

namespace vistrel {

class VisionTestNavigationBar;

// Told of the two actions of the test navigation bar.
class VisionTestNavigationBarDelegate {
public:
    virtual ~VisionTestNavigationBarDelegate() = default;
    // The close button was pressed.
    virtual void navigationBarDidTapClose(VisionTestNavigationBar& bar) = 0;
    // The user tapped the middle of the bar, where the eye marks are.
    virtual void navigationBarDidTapEyes(VisionTestNavigationBar& bar) = 0;
};

}  // namespace vistrel
