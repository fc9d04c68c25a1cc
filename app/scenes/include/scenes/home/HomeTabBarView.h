#pragma once

#include <memory>
#include <vector>

#include "fundrel_ui/TabBarViewable.h"
#include "ui/controls/StackView.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/ShapeLayer.h"
#include "ui/views/View.h"

namespace vistrel {

// The home screen's tab bar: a white card with rounded top corners and a faint shadow, the items
// side by side in equal parts (40 points in from each side), and a small "ash" dot, the cursor,
// that springs under the selected item. Rounder corners (40) where the key window has a top safe
// area inset, as a phone's rounded screen has; 25 elsewhere.
class HomeTabBarView : public ui::View, public fundrel_ui::TabBarViewable {
public:
    static constexpr double defaultHeight = 70;
    static constexpr double sideInset = 40;
    static constexpr double cursorSize = 5;
    // How far below the selected item's centre the cursor's centre sits.
    static constexpr double cursorOffset = 22;

    explicit HomeTabBarView(double height);

    std::shared_ptr<fundrel_ui::TabBarViewDelegate> delegate() const override { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<fundrel_ui::TabBarViewDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }
    const std::vector<std::shared_ptr<fundrel_ui::TabBarItemViewable>>& items() const override {
        return items_;
    }
    // Rebuilds the row: each item's tap handler reports its new position.
    void setItems(std::vector<std::shared_ptr<fundrel_ui::TabBarItemViewable>> items) override;
    double height() const override { return height_; }
    // Moves the cursor under the item at `index` (with the spring when animated); an index outside
    // the items leaves every item normal and the cursor where it was.
    void select(int index, bool animated) override;

    const std::shared_ptr<ui::StackView>& stackView() const { return stackView_; }
    const std::shared_ptr<ui::View>& cursorView() const { return cursorView_; }
    const std::shared_ptr<ui::ShapeLayer>& cardLayer() const { return cardLayer_; }

protected:
    void layoutSubviews() override;

private:
    std::weak_ptr<fundrel_ui::TabBarViewDelegate> delegate_;
    double height_;
    std::vector<std::shared_ptr<fundrel_ui::TabBarItemViewable>> items_;
    std::shared_ptr<ui::StackView> stackView_;
    std::shared_ptr<ui::View> cursorView_;
    std::shared_ptr<ui::ShapeLayer> cardLayer_;
    std::vector<std::shared_ptr<ui::LayoutConstraint>> cursorConstraints_;
};

}  // namespace vistrel
