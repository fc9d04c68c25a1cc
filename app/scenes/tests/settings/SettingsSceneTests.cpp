/*
 * Drives the settings screen in a headless host and checks its rows, their layout, the vibration
 * switch and what each action row does when tapped. Most tests take a scene from show(). Two build
 * one with ui::make and leave its view unloaded. Tests act through host touches and taps, then
 * read back the preference store, recorded haptics and sounds, analytics events, the URL opener,
 * the pasteboard and the presented controller. settle() or runUntilIdle() runs between an action
 * and its checks, so presentations and layout finish first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fundrel_ui/StoreURL.h"
#include "resources/Asset.h"
#include "resources/LinkSettings.h"
#include "scenes/settings/SettingsScene.h"
#include "scenes/settings/view/SettingsExpandCellControl.h"
#include "scenes/settings/view/SettingsSwitchCellControl.h"
#include "service_screens/documents/DocumentViewController.h"
#include "service_screens/sharing/ShareSheetViewController.h"
#include "settings/SettingsFixture.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/SamePicture.h"
#include "testsupport/ScreenGeometry.h"
#include "testsupport/TemporaryFolder.h"
#include "ui/controls/Button.h"
#include "ui/controls/Switch.h"
#include "ui/views/Layer.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

using testsupport::samePicture;
using testsupport::windowFrame;

// The five rows that act when tapped, in the order the column shows them after the vibration row.
// The vibration row is left out because its tap belongs to the switch.
const std::vector<SettingsCell> actionRows{SettingsCell::instagram, SettingsCell::shareApp,
                                           SettingsCell::rateUs, SettingsCell::privacy, SettingsCell::eula};

class SettingsSceneTest : public testsupport::SettingsFixture {
protected:
    // The five action rows' touches, each ended by the system instead of the finger.
    void touchDownAndCancelEachActionRow(const SettingsScene& scene) {
        // Each touch lands at the row's centre and is then cancelled on touch index 0 at the host
        // clock's time. The row never receives a touch-up, so nothing here counts as a completed
        // tap.
        for (auto cell : actionRows) {
            host.touchDown(ui::HeadlessHost::centerOf(*row(scene, cell)));
            host.window()->touchCancel(0, host.clock().now());
        }
    }
};

// A freshly made scene stays empty until its view loads: it has no models and no rows, and its
// stack view is in no view hierarchy. A second scene made from the same world starts empty as
// well.
TEST_F(SettingsSceneTest, MadeWithItsWorldItBuildsNothingBeforeItsViewLoads) {
    auto scene = ui::make<SettingsScene>(world.world);
    EXPECT_TRUE(scene->cellModels().empty());
    EXPECT_TRUE(scene->cellsStackView()->arrangedSubviews().empty());
    EXPECT_EQ(scene->cellsStackView()->superview(), nullptr);
    EXPECT_TRUE(ui::make<SettingsScene>(world.world)->cellModels().empty());
}

TEST_F(SettingsSceneTest, SixFiftyPointRowsInTheirOrderInAColumn65PointsBelowTheSafeAreaTop) {
    auto scene = show();
    // The phone profile: 390 x 844, safe area from 47.
    EXPECT_EQ(windowFrame(*scene->cellsStackView()), (ui::Rect{0, 47 + 65, 390, 300}));
    const auto& rows = scene->cellsStackView()->arrangedSubviews();
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(scene->cellModels().size(), 6u);
    // Row i must be the i-th entry of allSettingsCells() and lie at y 112 + 50 i. For example, the
    // last row (i = 5) spans 362 to 412.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto cell = allSettingsCells()[i];
        // Names the cell in any failure message from this pass of the loop.
        SCOPED_TRACE(std::string(rawValue(cell)));
        EXPECT_EQ(scene->cellModels()[i]->cell, cell);
        EXPECT_EQ(windowFrame(*rows[i]), (ui::Rect{0, 112 + 50.0 * double(i), 390, 50}));
        auto control = std::dynamic_pointer_cast<SettingsIconCellControl>(rows[i]);
        ASSERT_TRUE(control);
        // The 32-point icon at y 9 is centred in the 50-point row (9 + 16 = 25), the same line as
        // the title's midY.
        EXPECT_EQ(control->iconView()->frame(), (ui::Rect{20, 9, 32, 32}));
        EXPECT_EQ(control->iconView()->contentMode(), ui::ContentMode::center);
        // The pictures are compared by pixels, so separately loaded copies of one icon still
        // match. The template flag is checked on its own because samePicture looks only at size
        // and pixels.
        EXPECT_TRUE(samePicture(control->icon(), icon(cell)));
        EXPECT_EQ(control->icon().isTemplate(), icon(cell).isTemplate());
        EXPECT_EQ(control->titleLabel()->frame().minX(), 67);
        EXPECT_DOUBLE_EQ(control->titleLabel()->frame().midY(), 25);
        EXPECT_EQ(control->tintColor(), Asset::ash().color());
        EXPECT_EQ(control->iconView()->tintColor(), Asset::ash().color());
        EXPECT_EQ(control->titleLabel()->textColor(), Asset::ash().color());
        // Only the vibration row carries a switch. Its title stops 80 points from the right edge
        // (maxX 310) to leave room for it.
        if (cell == SettingsCell::vibration) {
            auto switchRow = std::dynamic_pointer_cast<SettingsSwitchCellControl>(control);
            ASSERT_TRUE(switchRow);
            EXPECT_EQ(switchRow->titleLabel()->frame().maxX(), 390 - 80);
            const auto toggle = switchRow->switcher()->frame();
            // The switch ends 15 points from the right edge (maxX 375) and is centred on the row's
            // middle line at 25.
            EXPECT_DOUBLE_EQ(toggle.maxX(), 390 - 15);
            EXPECT_DOUBLE_EQ(toggle.midY(), 25);
            EXPECT_EQ(toggle.size, ui::Switch::size);
            EXPECT_EQ(switchRow->switcher()->onTintColor(), Asset::grass().color());
        } else {
            // Every other row ends in an arrow. Its title stops 40 points from the edge (maxX
            // 350). The 8 x 14 arrow sits at x 367, so it ends 15 points from the edge, and its
            // middle is at 18 + 7 = 25.
            auto expandRow = std::dynamic_pointer_cast<SettingsExpandCellControl>(control);
            ASSERT_TRUE(expandRow);
            EXPECT_EQ(expandRow->titleLabel()->frame().maxX(), 390 - 40);
            EXPECT_EQ(expandRow->arrowView()->frame(), (ui::Rect{390 - 15 - 8, 18, 8, 14}));
            EXPECT_EQ(expandRow->arrowView()->tintColor(), ui::Color::black().withAlpha(0.3));
        }
    }
}

TEST_F(SettingsSceneTest, TheTitleAndTheRowTitlesComeFromTheGeneralTable) {
    auto scene = show();
    const auto& title = scene->titleLabel();
    EXPECT_EQ(title->text(), "Settings");
    EXPECT_EQ(title->textColor(), Asset::ash().color());
    EXPECT_EQ(title->font().size(), 24);
    // The title band runs 60 points down from the safe-area top at 47 and is centred on the
    // 390-point width (midX 195).
    auto frame = windowFrame(*title);
    EXPECT_EQ(frame.y(), 47);
    EXPECT_EQ(frame.height(), 60);
    EXPECT_DOUBLE_EQ(frame.midX(), 195);

    std::vector<std::string> titles;
    for (const auto& view : scene->cellsStackView()->arrangedSubviews())
        titles.push_back(std::dynamic_pointer_cast<SettingsIconCellControl>(view)->title().value_or("-"));
    EXPECT_EQ(titles, (std::vector<std::string>{"Vibration", "Instagram", "Share the App", "Rate the App",
                                                "Privacy Policy", "Terms of Use"}));
    // The default row title size of 16, which the shrink test below compares against.
    EXPECT_EQ(row(*scene, SettingsCell::rateUs)->titleLabel()->font().size(), 16);
}

TEST_F(SettingsSceneTest, ATitleTooLongForItsRoomShrinksToFit) {
    auto scene = show();
    const std::string longTitle = "Privacy Policy, Terms of Use and Everything Else Worth Reading";
    // One arrow row and the switch row, so both right insets (40 and 80) are tested.
    for (auto cell : {SettingsCell::privacy, SettingsCell::vibration}) {
        SCOPED_TRACE(std::string(rawValue(cell)));
        auto control = row(*scene, cell);
        control->setTitle(longTitle);
        // Lets layout and font fitting run before the label is measured.
        host.runUntilIdle();
        const auto& label = control->titleLabel();
        // The label's right edge stays at 390 minus the row's own inset and does not grow past it.
        EXPECT_EQ(label->frame().maxX(), 390 - control->titleRightInset());
        const auto font = label->effectiveFont();
        EXPECT_LT(font.size(), 16);
        // A separate label in the shrunk font measures the whole title. The 0.5 slack absorbs
        // rounding of the text width.
        ui::Label probe(longTitle);
        probe.setFont(font);
        EXPECT_LE(probe.intrinsicContentSize().width, label->frame().width() + 0.5) << "the whole title fits";
    }
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "settings-screen-long-titles"));
    // The untouched terms row shows that only the over-long titles shrink.
    EXPECT_EQ(row(*scene, SettingsCell::eula)->titleLabel()->effectiveFont().size(), 16)
        << "a short title keeps its size";
}

TEST_F(SettingsSceneTest, TheSwitchShowsTheStoredPreferenceAsSoonAsItsRowIsBuilt) {
    // Each value is stored before show(). The switch must therefore read the preference when its
    // row is built, not only on later changes.
    for (bool stored : {true, false}) {
        world.settings->vibrationOn = stored;
        auto scene = show();
        EXPECT_EQ(row<SettingsSwitchCellControl>(*scene, SettingsCell::vibration)->switcher()->isOn(),
                  stored);
    }
}

TEST_F(SettingsSceneTest, FlippingTheSwitchWritesThePreferenceAtOnceAndSendsNoEvent) {
    auto scene = show();
    auto switcher = row<SettingsSwitchCellControl>(*scene, SettingsCell::vibration)->switcher();
    // The test relies on the preference starting out on.
    ASSERT_TRUE(world.settings->vibrationOn.value());
    // Each tap flips the switch, and the preference follows it synchronously: first off, then back
    // on.
    host.tap(*switcher);
    EXPECT_FALSE(switcher->isOn());
    EXPECT_FALSE(world.settings->vibrationOn.value());
    host.tap(*switcher);
    EXPECT_TRUE(world.settings->vibrationOn.value());
    // Unlike an action row's touch-down, flipping the switch gives no analytics event, haptic or
    // sound.
    EXPECT_TRUE(world.analytics->events.empty());
    EXPECT_TRUE(world.haptics().empty());
    EXPECT_TRUE(world.sounds().empty());
}

TEST_F(SettingsSceneTest, APreferenceChangedElsewhereMovesTheSwitchAtOnceWithoutAValueChange) {
    auto scene = show();
    auto switcher = row<SettingsSwitchCellControl>(*scene, SettingsCell::vibration)->switcher();
    int valueChanges = 0;
    // Counts valueChanged actions, so a preference change from outside can be told apart from a
    // user's flip.
    auto counted = switcher->addAction(ui::ControlEvents::valueChanged,
                                       [&](ui::Control&, const ui::Event*) { ++valueChanges; });
    const auto& thumb = switcher->thumbView()->layer();
    // Reads the thumb from its presentation layer, so a running slide shows as an in-between x.
    auto shownThumbX = [&] { return ui::Layer::frameOf(thumb.presentation()).x(); };
    // The thumb is 27 wide with 2 points of margin at each end: it rests at x 2 when off and at
    // the switch width less 29 when on.
    const double offEnd = 2, onEnd = ui::Switch::size.width - 2 - 27;
    ASSERT_DOUBLE_EQ(shownThumbX(), onEnd);

    // A change from outside moves the switch without animation: there is no presentation layer,
    // and the thumb is already at the off end.
    world.settings->vibrationOn = false;
    EXPECT_FALSE(switcher->isOn());
    EXPECT_FALSE(thumb.hasPresentation()) << "no slide";
    EXPECT_DOUBLE_EQ(shownThumbX(), offEnd) << "at its end before any frame";
    // Storing the same value again changes nothing.
    world.settings->vibrationOn = false;
    EXPECT_FALSE(switcher->isOn());
    EXPECT_DOUBLE_EQ(shownThumbX(), offEnd);
    world.settings->vibrationOn = true;
    EXPECT_TRUE(switcher->isOn());
    EXPECT_FALSE(thumb.hasPresentation());
    EXPECT_DOUBLE_EQ(shownThumbX(), onEnd);
    EXPECT_EQ(valueChanges, 0);

    // The user's own flip slides the thumb; the preference it writes comes back equal to the
    // switch's state and leaves the slide alone.
    host.tap(*switcher);
    // The user's tap fires exactly one valueChanged and starts a slide, so the thumb is still
    // between its ends right after the tap.
    ASSERT_FALSE(world.settings->vibrationOn.value());
    EXPECT_EQ(valueChanges, 1);
    EXPECT_GT(shownThumbX(), offEnd) << "still sliding";
    // Advancing by the slide's duration lets it end, with the thumb resting at the off end.
    host.advance(ui::Switch::slideDuration);
    EXPECT_DOUBLE_EQ(shownThumbX(), offEnd);
    EXPECT_TRUE(world.analytics->events.empty());
}

TEST_F(SettingsSceneTest, ATapBesideTheSwitchDoesNothing) {
    auto scene = show();
    auto vibration = row<SettingsSwitchCellControl>(*scene, SettingsCell::vibration);
    // Taps on the title and at x 5 near the row's left edge hit the row, not the switch. Neither
    // may toggle it or present anything.
    host.tap(ui::HeadlessHost::centerOf(*vibration->titleLabel()));
    host.tap({5, windowFrame(*vibration).midY()});
    host.runUntilIdle();
    EXPECT_TRUE(vibration->switcher()->isOn());
    EXPECT_TRUE(world.settings->vibrationOn.value());
    EXPECT_TRUE(world.analytics->events.empty());
    EXPECT_TRUE(world.haptics().empty());
    EXPECT_TRUE(world.sounds().empty());
    EXPECT_EQ(scene->presentedViewController(), nullptr);
}

TEST_F(SettingsSceneTest, AnActionRowGivesThePressFeedbackOnTouchDownAlsoWhenTheTouchIsCancelled) {
    auto scene = show();
    touchDownAndCancelEachActionRow(*scene);
    // Each of the five rows gives one light impact and one click on touch-down, before the touch
    // ends.
    EXPECT_EQ(world.haptics(), std::vector<std::string>(5, "impact(light)"));
    EXPECT_EQ(world.sounds(), std::vector<std::string>(5, "click"));
    EXPECT_TRUE(world.analytics->events.empty()) << "a cancelled touch is no tap";
    // The cancelled touches open no URL and present nothing.
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_EQ(scene->presentedViewController(), nullptr);
}

TEST_F(SettingsSceneTest, WithVibrationSwitchedOffRowTouchDownsOnlyClick) {
    auto scene = show();
    // One tap turns vibration off. The touch-downs then keep their click but lose the haptic, so
    // the haptic follows the preference.
    host.tap(*row<SettingsSwitchCellControl>(*scene, SettingsCell::vibration)->switcher());
    touchDownAndCancelEachActionRow(*scene);
    EXPECT_TRUE(world.haptics().empty());
    EXPECT_EQ(world.sounds(), std::vector<std::string>(5, "click"));
}

TEST_F(SettingsSceneTest, EachTapSendsTheRowsRawValue) {
    auto scene = show();
    for (auto cell : actionRows) {
        host.tap(*row(*scene, cell));
        // Settles after each tap so a sheet or page is fully presented before the next step.
        settle();
        // Share, privacy and terms present a controller. Dismissing it without animation frees the
        // scene for the next row's tap.
        if (auto presented = scene->presentedViewController()) {
            presented->dismiss(false);
            settle();
        }
    }
    // One event per tap, in tap order, each carrying its cell's raw value.
    EXPECT_EQ(pressedValues(),
              (std::vector<std::string>{"instagram", "shareApp", "rateUs", "privacy", "eula"}));
    // Every event is plain, not unique, and has exactly one parameter.
    for (const auto& event : world.analytics->events) {
        ASSERT_TRUE(event.asPlain());
        EXPECT_FALSE(event.asPlain()->unique);
        EXPECT_EQ(event.asPlain()->params.size(), 1u);
    }
}

TEST_F(SettingsSceneTest, TheEventGoesOutBeforeTheRowsAction) {
    auto scene = show();
    // What each row's action has done by the time its event is logged: nothing yet.
    struct Witness : analytics::HistoryAnalytics {
        using HistoryAnalytics::HistoryAnalytics;
        // Records the event first, then lets the test look at the scene's state at that moment.
        void log(const analytics::AnalyticsEvent& event) override {
            HistoryAnalytics::log(event);
            if (onLog) onLog();
        }
        std::function<void()> onLog;
    };
    testsupport::TemporaryFolder folder;
    // The witness keeps its history in its own defaults file inside a temporary folder.
    auto witness =
        std::make_shared<Witness>(std::make_shared<foundation::UserDefaults>(folder / "defaults.json"));
    std::vector<std::string> doneAtEvent;
    // At each log, notes how many URLs the opener has received and whether something is presented.
    // "0" without " presented" means the row's action had not yet run.
    witness->onLog = [&] {
        doneAtEvent.push_back(std::to_string(opener->opened.size()) +
                              (scene->presentedViewController() ? " presented" : ""));
    };
    // Swaps the world's analytics so the scene's taps reach the witness.
    world.world->analytics = witness;
    for (auto cell : actionRows) {
        host.tap(*row(*scene, cell));
        settle();
        // Clears the opener after each row so the next row's count starts at zero.
        opener->opened.clear();
        if (auto presented = scene->presentedViewController()) {
            presented->dismiss(false);
            settle();
        }
    }
    EXPECT_EQ(doneAtEvent, std::vector<std::string>(5, "0"));
    EXPECT_EQ(witness->events.size(), 5u);
}

TEST_F(SettingsSceneTest, InstagramOpensTheApplicationWhenTheDesktopHasAHandlerAndElseItsWebPage) {
    auto scene = show();
    const auto links = LinkSettings::shared();
    // The app link carries the account name percent-encoded as the username query value.
    const std::string profile =
        "instagram://user?username=" + fundrel_ui::percentEncoded(links->instagramAccount());
    // handled lists the schemes the desktop answers. With "instagram" in it the app link opens;
    // with it cleared, the second tap falls back to the web page.
    handled = {"instagram"};
    host.tap(*row(*scene, SettingsCell::instagram));
    handled.clear();
    host.tap(*row(*scene, SettingsCell::instagram));
    EXPECT_EQ(opener->opened, (std::vector<std::string>{profile, links->instagramWebPage()}));
    EXPECT_EQ(scene->presentedViewController(), nullptr);
}

TEST_F(SettingsSceneTest, TheShareSheetSharesExactlyTheStoreLinkAndCopyPutsItOnTheClipboard) {
    auto scene = show();
    const auto links = LinkSettings::shared();
    // The link is built from the store id, the provider token and the campaign. It is optional, so
    // its presence is asserted first.
    const auto link =
        fundrel_ui::storeURL(links->appStoreId(), links->storeProviderToken(), links->storeCampaign());
    ASSERT_TRUE(link);
    host.tap(*row(*scene, SettingsCell::shareApp));
    settle();
    auto sheet =
        std::dynamic_pointer_cast<services::ShareSheetViewController>(scene->presentedViewController());
    ASSERT_TRUE(sheet);
    // The sheet shares and shows exactly the link, with no subject and no excluded activities.
    EXPECT_EQ(sheet->sharedText(), *link);
    EXPECT_EQ(sheet->textLabel()->text(), *link);
    EXPECT_EQ(sheet->content().subject, std::nullopt);
    EXPECT_EQ(sheet->content().excludedActivityTypes, std::nullopt);
    // The sheet's source rectangle is the whole scene view in window coordinates.
    EXPECT_EQ(sheet->sourceRect(), windowFrame(*scene->view()));
    EXPECT_EQ(scene->view()->window(), host.window().get()) << "the settings stay visible under the sheet";
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "settings-share-sheet"));

    // Copy puts the link on the pasteboard once, closes the sheet and opens nothing.
    host.tap(*sheet->copyButton());
    settle();
    EXPECT_EQ(pasteboard->copied, std::vector<std::string>{*link});
    EXPECT_EQ(scene->presentedViewController(), nullptr);
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(SettingsSceneTest, CancellingTheShareSheetCopiesNothing) {
    auto scene = show();
    host.tap(*row(*scene, SettingsCell::shareApp));
    settle();
    auto sheet =
        std::dynamic_pointer_cast<services::ShareSheetViewController>(scene->presentedViewController());
    ASSERT_TRUE(sheet);
    // Cancel closes the sheet with nothing copied.
    host.tap(*sheet->cancelButton());
    settle();
    EXPECT_TRUE(pasteboard->copied.empty());
    EXPECT_EQ(scene->presentedViewController(), nullptr);
}

TEST_F(SettingsSceneTest, RatingOpensTheStoresRatingLinkOutsideTheApplication) {
    auto scene = show();
    host.tap(*row(*scene, SettingsCell::rateUs));
    settle();
    // The rating link depends only on the store id.
    const auto link = fundrel_ui::storeRateURL(LinkSettings::shared()->appStoreId());
    ASSERT_TRUE(link);
    EXPECT_EQ(opener->opened, std::vector<std::string>{*link});
    EXPECT_EQ(scene->presentedViewController(), nullptr);
    // A valid store id raises no debug assertion.
    EXPECT_TRUE(assertions.empty());
}

// A store identifier that is none (a broken links.conf): share and rate each raise their debug
// assertion and then show and open nothing; each tap is still reported.
TEST_F(SettingsSceneTest, WithAStoreIdThatIsNoneShareAndRateAssertAndDoNothing) {
    // Replaces the store id in the links with a value from which no URL can be built.
    useLinksWith("appStoreId", "not-an-id");
    auto scene = show();
    host.tap(*row(*scene, SettingsCell::shareApp));
    settle();
    // Share raises its assertion first. Rate adds its own on the second tap.
    EXPECT_EQ(assertions, std::vector<std::string>{"invalid share app url"});
    EXPECT_EQ(scene->presentedViewController(), nullptr) << "no share sheet";
    host.tap(*row(*scene, SettingsCell::rateUs));
    settle();
    EXPECT_EQ(assertions,
              (std::vector<std::string>{"invalid share app url", "invalid settings redirect url"}));
    EXPECT_EQ(scene->presentedViewController(), nullptr);
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_TRUE(pasteboard->copied.empty());
    // Both taps are still logged with their raw values.
    EXPECT_EQ(pressedValues(), (std::vector<std::string>{"shareApp", "rateUs"}));
}

TEST_F(SettingsSceneTest, PrivacyAndTermsShowTheirPagesTintedAshAndDoneReturns) {
    auto scene = show();
    const auto links = LinkSettings::shared();
    // Each document row is paired with its URL from the shared link settings.
    for (auto [cell, url] : {std::pair{SettingsCell::privacy, links->privacyPolicyURL()},
                             std::pair{SettingsCell::eula, links->termsOfUseURL()}}) {
        SCOPED_TRACE(url);
        host.tap(*row(*scene, cell));
        settle();
        auto page =
            std::dynamic_pointer_cast<services::DocumentViewController>(scene->presentedViewController());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->url(), url);
        EXPECT_EQ(page->preferredControlTintColor(), Asset::ash().color());
        EXPECT_EQ(page->doneButton()->currentTitleColor(), Asset::ash().color());
        EXPECT_EQ(page->addressLabel()->text(), url);
        // The page covers the whole 390 x 844 window, not just the safe area.
        EXPECT_EQ(windowFrame(*page->view()), (ui::Rect{0, 0, 390, 844}));
        if (cell == SettingsCell::privacy) {
            EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "settings-document-view"));
        }

        // Open hands the page's URL to the URL opener.
        host.tap(*page->openButton());
        EXPECT_EQ(opener->opened, std::vector<std::string>{url}) << "the browser, through the URL opener";
        opener->opened.clear();

        // Done dismisses the page. The scene's view is still in the window afterwards.
        host.tap(*page->doneButton());
        settle();
        EXPECT_EQ(scene->presentedViewController(), nullptr);
        EXPECT_EQ(scene->view()->window(), host.window().get());
    }
}

TEST_F(SettingsSceneTest, ReloadingReplacesTheColumnAndTheModels) {
    auto scene = show();
    auto first = scene->cellsStackView();
    // Two cells replace the six. runUntilIdle lets the new column lay out.
    scene->reloadCells({SettingsCell::rateUs, SettingsCell::vibration});
    host.runUntilIdle();
    // The old stack view has been taken out of the hierarchy.
    EXPECT_EQ(first->superview(), nullptr);
    ASSERT_EQ(scene->cellModels().size(), 2u);
    EXPECT_EQ(scene->cellModels()[0]->cell, SettingsCell::rateUs);
    EXPECT_EQ(scene->cellModels()[1]->cell, SettingsCell::vibration);
    // Two rows of 50 give a 100-point column, still starting at y 112.
    EXPECT_EQ(windowFrame(*scene->cellsStackView()), (ui::Rect{0, 112, 390, 100}));
    // The released rows no longer follow the preference; the new switch does.
    world.settings->vibrationOn = false;
    // The new switch follows the preference change.
    EXPECT_FALSE(row<SettingsSwitchCellControl>(*scene, SettingsCell::vibration)->switcher()->isOn());
}

TEST_F(SettingsSceneTest, ReloadingBeforeTheViewLoadsKeepsRowsAndModelsTogether) {
    auto scene = ui::make<SettingsScene>(world.world);
    // Called before the view loads, reloadCells builds models and rows together.
    scene->reloadCells({SettingsCell::eula});
    ASSERT_EQ(scene->cellModels().size(), 1u);
    EXPECT_EQ(scene->cellModels()[0]->cell, SettingsCell::eula);
    EXPECT_EQ(scene->cellsStackView()->arrangedSubviews().size(), 1u);
    // The new column is already a subview of the scene's view.
    EXPECT_EQ(scene->cellsStackView()->superview(), scene->view().get());
}

TEST_F(SettingsSceneTest, Snapshot) {
    auto scene = show();
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "settings-screen"));
    // The preference turned off after showing moves the switch for the second reference picture.
    world.settings->vibrationOn = false;
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "settings-screen-vibration-off"));
}

}  // namespace
}  // namespace vistrel
