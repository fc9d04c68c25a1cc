/*
 * Builds the settings screen: a pinned title above a vertical stack of equal-height rows, one per
 * SettingsCell, which reloadCells rebuilds whole. makeCell pairs each row with a view model kept
 * in cellModels_. The vibration row gets a switch tied both ways to settings->vibrationOn. Every
 * other row is an arrow row that gives press feedback and sends taps to didTap. didTap logs the
 * row, then opens Instagram, the share sheet, the store's rating page or an in-app document.
 */
#include "scenes/settings/SettingsScene.h"

#include "analytics/AnalyticsEvent.h"
#include "core/Capitalized.h"
#include "fundrel/Assertions.h"
#include "fundrel_ui/Redirect.h"
#include "fundrel_ui/StoreURL.h"
#include "kit/AddAction.h"
#include "kit/PinTitle.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "resources/LinkSettings.h"
#include "resources/LocalizedStrings.h"
#include "scenes/settings/OpenPromotedApp.h"
#include "scenes/settings/PromotedApp.h"
#include "scenes/settings/view/SettingsExpandCellControl.h"
#include "scenes/settings/view/SettingsSwitchCellControl.h"
#include "service_screens/documents/DocumentViewController.h"
#include "service_screens/sharing/ShareService.h"
#include "support/BindWeak.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/Make.h"

namespace vistrel {

// The empty stack made here is replaced on the first reloadCells.
SettingsScene::SettingsScene(ui::MakeKey key, std::shared_ptr<AppWorld> world)
    : BaseViewController(key), world_(std::move(world)), cellsStackView_(ui::make<ui::StackView>()) {}

const std::shared_ptr<ui::Label>& SettingsScene::titleLabel() {
    // Made on first use, then reused.
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<ui::Label>(capitalized(LocalizedStrings::settings()));
        titleLabel_->setTextColor(Asset::ash().color());
        titleLabel_->setFont(appFont(24, ui::FontWeight::bold));
    }
    return titleLabel_;
}

void SettingsScene::viewDidLoad() {
    BaseViewController::viewDidLoad();
    pinTitle(*view(), titleLabel(), 60);
    const auto& all = allSettingsCells();
    // Every case is shown, in declared order.
    reloadCells({all.begin(), all.end()});
}

void SettingsScene::reloadCells(const std::vector<SettingsCell>& cells) {
    // Loading the view builds the first rows; that happens before this rebuild, never inside it.
    auto& root = *view();
    // The old models and the old stack are cleared first, so the screen holds one stack and
    // cellModels_ matches its rows.
    cellModels_.clear();
    cellsStackView_->removeFromSuperview();

    std::vector<std::shared_ptr<ui::View>> rows;
    // Each makeCell call also adds that row's model to cellModels_.
    for (auto cell : cells) rows.push_back(makeCell(cell));
    cellsStackView_ = ui::make<ui::StackView>(std::move(rows));
    cellsStackView_->setAxis(ui::Axis::vertical);
    cellsStackView_->setDistribution(ui::StackView::Distribution::fillEqually);
    cellsStackView_->setAlignment(ui::StackView::Alignment::fill);
    cellsStackView_->setSpacing(0);

    root.addSubview(cellsStackView_);
    auto stack = ui::anchors(*cellsStackView_), screen = ui::anchors(root);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // The height is fixed at rowHeight times the row count. With all six rows the stack is 6 ×
    // rowHeight tall, and fillEqually gives each row exactly rowHeight.
    ui::LayoutConstraint::activate({
        stack.top().constraintEqualTo(safe.top(), 65),
        stack.width().constraintEqualTo(screen.width()),
        stack.centerX().constraintEqualTo(screen.centerX()),
        stack.height().constraintEqualToConstant(rowHeight * double(cells.size())),
    });
}

std::shared_ptr<SettingsIconCellControl> SettingsScene::makeCell(SettingsCell cell) {
    // cellModels_ keeps the model alive alongside the row.
    auto model = std::make_shared<SettingsCellViewModel>(cell, world_->settings);
    cellModels_.push_back(model);

    // Every row except vibration uses the arrow style.
    if (cell != SettingsCell::vibration) {
        auto control = ui::make<SettingsExpandCellControl>();
        control->setTitle(model->title());
        control->setIcon(icon(cell));
        // The row keeps its own press feedback, for as long as it lives.
        control->keep(addAction(*control, ui::ControlEvents::touchDown, [world = world_] {
            world->playFeedback(HapticEvent::impact(haptics::ImpactStyle::light), Sound::click());
        }));
        // The tap handler holds the scene weakly, so a tap after the scene is gone does nothing.
        std::weak_ptr<SettingsScene> weak = std::static_pointer_cast<SettingsScene>(shared());
        control->setOnTap([weak, cell] {
            if (auto scene = weak.lock()) scene->didTap(cell);
        });
        return control;
    }

    auto control = ui::make<SettingsSwitchCellControl>();
    control->setIcon(icon(cell));
    control->setTitle(model->title());
    // A toggle writes straight to settings. The cell check limits writes of vibrationOn to the
    // vibration model.
    control->setOnToggle([model, settings = world_->settings](bool isOn) {
        if (model->cell == SettingsCell::vibration) settings->vibrationOn = isOn;
    });
    // Setting changes flow back into the switch. removeDuplicates drops repeated values, and the
    // check inside skips a switch that already shows the value, for example just after the user's
    // own toggle.
    control->keep(bindWeak(model->isOn().removeDuplicates(), control,
                           [](SettingsSwitchCellControl& row, const bool& isOn) {
                               if (row.switcher()->isOn() != isOn) row.switcher()->setOn(isOn, false);
                           }));
    return control;
}

void SettingsScene::didTap(SettingsCell cell) {
    // Every tap is logged with the row's raw value before any action.
    world_->analytics->log(analytics::AnalyticsEvent::plain("Settings Cell Pressed",
                                                            {{"Value", std::string(rawValue(cell))}}, false));
    switch (cell) {
        // The vibration row is a switch and never calls didTap.
        case SettingsCell::vibration:
            break;
        case SettingsCell::instagram:
            openPromotedApp(PromotedApp::instagram());
            break;
        case SettingsCell::shareApp:
            shareApp();
            break;
        case SettingsCell::rateUs:
            rateApp();
            break;
        case SettingsCell::privacy:
            showDocument(LinkSettings::shared()->privacyPolicyURL());
            break;
        case SettingsCell::eula:
            showDocument(LinkSettings::shared()->termsOfUseURL());
            break;
    }
}

void SettingsScene::shareApp() {
    const auto app = PromotedApp::current();
    const auto links = LinkSettings::shared();
    // Uses this app's install-source address if there is one. Otherwise it builds a store link
    // from the app store id and the campaign settings.
    auto link =
        app.installSource.address()
            ? app.installSource.address()
            : fundrel_ui::storeURL(links->appStoreId(), links->storeProviderToken(), links->storeCampaign());
    // With no link, an assertion failure is raised and no share sheet opens.
    if (!link) {
        fundrel::assertionWrapperFailure("invalid share app url");
        return;
    }
    services::ShareContent content{services::ShareItem::text(*link), std::nullopt, std::nullopt};
    // The view's frame is passed with the scene, and the completion ignores the result.
    services::ShareService::shared()->share(content, *this, view()->frame(),
                                            [](bool, std::optional<services::ActivityType>) {});
}

void SettingsScene::rateApp() {
    // Uses the same app store id that shareApp falls back to, taken through PromotedApp::current.
    auto link = fundrel_ui::storeRateURL(PromotedApp::current().storeId);
    if (!link) {
        fundrel::assertionWrapperFailure("invalid settings redirect url");
        return;
    }
    fundrel_ui::redirect(*link);
}

void SettingsScene::showDocument(const std::string& url) {
    auto page = ui::make<services::DocumentViewController>(url);
    page->setPreferredControlTintColor(Asset::ash().color());
    // Documents open modally with animation, with their controls tinted ash.
    present(page, true);
}

}  // namespace vistrel
