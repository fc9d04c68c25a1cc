#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "kit/AnyProxy.h"
#include "reactive/AnyCancellable.h"
#include "ui/controls/Control.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/drawing/Image.h"
#include "ui/views/Make.h"

namespace vistrel {

// A row of the settings screen: a 32 x 32 icon 20 points from the left and the title 15 points
// right of it, both centred vertically and drawn in the control's tint ("ash"). The title ends
// titleRightInset() points before the right edge and shrinks its font to fit. A tap (touch up
// inside) runs onTap. Made only with ui::make<T>(), so that setup() reaches the subclass: every
// constructor takes the key that ui::make hands out.
class SettingsIconCellControl : public ui::Control {
public:
    explicit SettingsIconCellControl(ui::MakeKey key, const ui::Rect& frame = {});

    // Forwarded to the title label's text and the icon view's image.
    std::optional<std::string> title() const { return titleProxy.get(*this); }
    void setTitle(std::optional<std::string> title) { titleProxy.set(*this, std::move(title)); }
    ui::Image icon() const { return iconProxy.get(*this); }
    void setIcon(ui::Image icon) { iconProxy.set(*this, std::move(icon)); }

    // Runs on a tap; nothing at creation.
    const std::function<void()>& onTap() const { return onTap_; }
    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& iconView() const { return iconView_; }

    // The room left free at the right of the title: 80 points here.
    virtual double titleRightInset() const { return 80; }

    // Runs setup() once; ui::make<T>() calls it.
    void didConstruct() override;
    // The action of touch up inside: runs onTap.
    void handleTap();

    // Keeps `subscription` as long as the row lives (its press feedback, its switch's binding).
    void keep(reactive::AnyCancellable subscription) { std::move(subscription).store(subscriptions_); }

protected:
    void tintColorDidChange() override;
    // Builds the icon and the title. Subclasses run it first, then add their own parts.
    virtual void setup();

private:
    static const AnyProxy<SettingsIconCellControl, std::optional<std::string>> titleProxy;
    static const AnyProxy<SettingsIconCellControl, ui::Image> iconProxy;

    std::function<void()> onTap_ = [] {};
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> iconView_;
    bool setUp_ = false;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
