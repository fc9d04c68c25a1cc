#pragma once

#include <memory>

#include "scenes/settings/view/SettingsIconCellControl.h"
#include "ui/controls/ImageView.h"

namespace vistrel {

// A settings row that leads somewhere: the icon row with an arrow 15 points from the right edge;
// its title keeps 40 points free at the right. Made only with ui::make<SettingsExpandCellControl>().
class SettingsExpandCellControl : public SettingsIconCellControl {
public:
    explicit SettingsExpandCellControl(ui::MakeKey key, const ui::Rect& frame = {});

    const std::shared_ptr<ui::ImageView>& arrowView() const { return arrowView_; }

    double titleRightInset() const override { return 40; }

protected:
    void setup() override;

private:
    std::shared_ptr<ui::ImageView> arrowView_;
};

}  // namespace vistrel
