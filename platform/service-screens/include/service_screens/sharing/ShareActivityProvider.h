#pragma once

#include <functional>
#include <optional>

#include "services/sharing/ActivityType.h"
#include "services/sharing/ShareContent.h"
#include "ui/geometry/Rect.h"

namespace ui {
class ViewController;
}  // namespace ui

namespace services {

// Shows a share sheet for one content item. Main thread.
class ShareActivityProvider {
public:
    // Whether the item was shared, and through which activity (none when the user cancelled).
    using Completion = std::function<void(bool shared, std::optional<ActivityType> activity)>;

    virtual ~ShareActivityProvider() = default;

    // Presents the sheet from `presenter`, anchored at `sourceRect` (in the coordinates of the
    // presenter's view); `completion` runs once, after the sheet is gone.
    virtual void share(const ShareContent& content, ui::ViewController& presenter, ui::Rect sourceRect,
                       Completion completion) = 0;
};

}  // namespace services
