#pragma once

#include <functional>
#include <memory>

#include "kit/BaseViewController.h"
#include "scenes/vision/about/VisionTestAboutViewControllerDelegate.h"
#include "scenes/vision/exam/base/VisionTestViewControllerDelegate.h"
#include "scenes/vision/list/VisionTestListViewController.h"
#include "scenes/vision/list/VisionTestListViewControllerDelegate.h"
#include "world/AppWorld.h"

namespace vistrel {

// The vision tab: the test list, and the road through one test. A card opens the test's
// description; its Start shows the test screen over the description; the end of the test (Done,
// or a confirmed close) removes the description, the test and its result in one dismissal and
// then asks for a store review. Opening and closing a description and starting a test are each
// reported once, right after the presentation or dismissal is asked for.
class VisionScene : public BaseViewController,
                    public VisionTestListViewControllerDelegate,
                    public VisionTestAboutViewControllerDelegate,
                    public VisionTestViewControllerDelegate {
public:
    VisionScene(ui::MakeKey key, std::shared_ptr<AppWorld> world);

    const std::shared_ptr<VisionTestListViewController>& testListViewController() const {
        return testListViewController_;
    }

    void visionTestList(VisionTestListViewController& list, VisionTest test) override;
    void visionTestAboutDidCancel(VisionTestAboutViewController& screen) override;
    void visionTestAbout(VisionTestAboutViewController& screen, VisionTest test) override;
    // The toolkit's own dismissal of everything the scene presented, in one step.
    void dismiss(bool animated, std::function<void()> completion) override;

protected:
    void viewDidLoad() override;

private:
    void logTestEvent(const std::string& name, VisionTest test);

    std::shared_ptr<AppWorld> world_;
    std::shared_ptr<VisionTestListViewController> testListViewController_;
};

}  // namespace vistrel
