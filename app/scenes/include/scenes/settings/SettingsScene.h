#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/BaseViewController.h"
#include "scenes/settings/SettingsCell.h"
#include "scenes/settings/SettingsCellViewModel.h"
#include "scenes/settings/view/SettingsIconCellControl.h"
#include "ui/controls/Label.h"
#include "ui/controls/StackView.h"
#include "world/AppWorld.h"

namespace vistrel {

// The screen of the profile tab: the title "Settings" and a column of six 50-point rows, 65
// points below the top of the safe area. The vibration row's switch follows and writes the
// preference Settings.vibrationOn; each of the other rows gives the press feedback on touch-down
// and, on a tap, sends "Settings Cell Pressed" with its raw value and then leads out of the
// application: Instagram, the share sheet, the store's rating page, the privacy policy and the
// terms of use. Made with the world it reads and writes.
class SettingsScene : public BaseViewController {
public:
    static constexpr double rowHeight = 50;

    SettingsScene(ui::MakeKey key, std::shared_ptr<AppWorld> world);

    // The title, made on first use.
    const std::shared_ptr<ui::Label>& titleLabel();
    // The models of the rows on screen, in row order.
    const std::vector<std::shared_ptr<SettingsCellViewModel>>& cellModels() const { return cellModels_; }
    // The column of rows; an empty stack until the rows are built, a new one on every rebuild.
    const std::shared_ptr<ui::StackView>& cellsStackView() const { return cellsStackView_; }

    // Replaces the rows with one row per cell, in order.
    void reloadCells(const std::vector<SettingsCell>& cells);
    // The row for one cell, its model appended to cellModels.
    std::shared_ptr<SettingsIconCellControl> makeCell(SettingsCell cell);
    // A tap on one of the five rows that lead somewhere: the event, then the row's action.
    void didTap(SettingsCell cell);

    // The row actions that are the screen's own.
    // The share sheet with the application's store link.
    void shareApp();
    // The store's rating page of the application, outside the application.
    void rateApp();
    // A document page shown inside the application, its controls in "ash".
    void showDocument(const std::string& url);

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<AppWorld> world_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::vector<std::shared_ptr<SettingsCellViewModel>> cellModels_;
    std::shared_ptr<ui::StackView> cellsStackView_;
};

}  // namespace vistrel
