#pragma once

#include <memory>
#include <optional>

#include "fundrel_ui/TabBarItemViewable.h"
#include "ui/controls/ImageView.h"
#include "ui/drawing/Image.h"
#include "ui/input/TapGestureRecognizer.h"
#include "ui/views/Make.h"
#include "ui/views/View.h"

namespace vistrel {

// One icon of the home tab bar: the selected icon tinted "ash" while selected, the normal icon
// tinted "stone" otherwise. A tap hands the item to the tap handler that the bar sets. Made only
// with ui::make<HomeTabBarItemView>(normal, selected).
class HomeTabBarItemView : public ui::View, public fundrel_ui::TabBarItemViewable {
public:
    // Without a selected icon the normal one shows in both states.
    HomeTabBarItemView(ui::MakeKey, ui::Image normalIcon, std::optional<ui::Image> selectedIcon);

    // Places the icon, adds the tap recognizer and draws: steps that need the finished object.
    void didConstruct() override;

    fundrel_ui::TabBarItemState state() const override { return state_; }
    // A change redraws the item; the same state again does nothing.
    void setState(fundrel_ui::TabBarItemState state) override;
    const TapHandler& tapHandler() const override { return tapHandler_; }
    void setTapHandler(TapHandler handler) override { tapHandler_ = std::move(handler); }

    const std::shared_ptr<ui::ImageView>& iconView() const { return iconView_; }
    const std::optional<ui::Image>& selectedIcon() const { return selectedIcon_; }
    const ui::Image& normalIcon() const { return normalIcon_; }

    // The action of the tap recognizer.
    void onTap(ui::TapGestureRecognizer& recognizer);

private:
    void updateAppearance();

    fundrel_ui::TabBarItemState state_ = fundrel_ui::TabBarItemState::normal;
    TapHandler tapHandler_;
    std::shared_ptr<ui::ImageView> iconView_;
    std::optional<ui::Image> selectedIcon_;
    ui::Image normalIcon_;
};

}  // namespace vistrel
