#pragma once

#include <memory>

#include "ui/scrolling/CollectionView.h"

namespace vistrel {

// The test list's grid. The Start buttons get their touches at once, so a drag that begins on
// one must still be able to scroll: a touch that a control is tracking may be cancelled for
// scrolling, as a touch on any other view may.
class VisionTestCollectionView final : public ui::CollectionView {
public:
    using ui::CollectionView::CollectionView;

    bool touchesShouldCancel(ui::View& view) override;
};

}  // namespace vistrel
