#pragma once

#include <memory>

#include "ui/layout/LayoutAnchors.h"

namespace ui {

class View;

// A rectangle of a view that constraints can refer to without a view of its own. The one kind the
// toolkit offers is the safe-area guide: the view's bounds less its safe-area insets.
class LayoutGuide : public std::enable_shared_from_this<LayoutGuide> {
public:
    explicit LayoutGuide(View& owner);

    // The view the guide belongs to; null once it is gone.
    std::shared_ptr<View> owningView() const { return owner_.lock(); }

    LayoutAnchors anchors();

private:
    std::weak_ptr<View> owner_;
};

// The safe-area guide of a view, made on first use and kept as long as the view.
std::shared_ptr<LayoutGuide> safeAreaLayoutGuide(View& view);

}  // namespace ui
