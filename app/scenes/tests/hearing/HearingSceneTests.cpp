/*
 * Checks the hearing tab's "Coming Soon" screen: its texts, fonts and colours, and where its three
 * labels sit on a regular phone and on a narrow one. Each test embeds the scene in a plain screen
 * painted silver, as the home tab shows it, and compares the host's picture with a stored
 * reference.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/Locale.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "scenes/hearing/HearingScene.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/PlainScreen.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"

namespace vistrel {
namespace {

using testsupport::windowFrame;

// The hearing tab as the user sees it: its background is clear, so it shows over the home's silver.
std::shared_ptr<HearingScene> showOnHome(ui::HeadlessHost& host) {
    auto screen = ui::make<HearingScene>();
    // PlainScreen runs this setup on its own controller, which paints the silver and adds the
    // hearing scene as a full-screen child, so frames are measured as they are inside the home
    // screen.
    host.show(ui::make<testsupport::PlainScreen>([screen](ui::ViewController& home) {
        home.view()->setBackgroundColor(Asset::silver().color());
        fundrel_ui::addFullscreenChild(home, screen);
    }));
    return screen;
}

TEST(HearingScene, TitleComingSoonAndTheMessageInTheirPlaces) {
    testsupport::FakeWorld world;
    ui::HeadlessHost host{testsupport::phoneProfile()};
    auto screen = showOnHome(host);

    EXPECT_EQ(screen->titleLabel()->text(), "Hearing");
    EXPECT_EQ(screen->comingLabel()->text(), "Coming Soon!");
    EXPECT_EQ(screen->messageLabel()->text(), "We\u2019re working on it. Please stay in touch!");
    EXPECT_EQ(screen->titleLabel()->font(), appFont(24, ui::FontWeight::bold));
    EXPECT_EQ(screen->comingLabel()->font(), appFont(24, ui::FontWeight::bold));
    EXPECT_EQ(screen->messageLabel()->font(), appFont(18, ui::FontWeight::light));
    EXPECT_EQ(screen->titleLabel()->textColor(), Asset::ash().color());
    EXPECT_EQ(screen->messageLabel()->textColor(), Asset::ash().color().withAlpha(0.5));
    EXPECT_EQ(screen->messageLabel()->numberOfLines(), 0);
    EXPECT_EQ(screen->messageLabel()->textAlignment(), ui::TextAlignment::center);

    // The safe area runs from 47 to 810: its centre at 428.5.
    auto title = windowFrame(*screen->titleLabel());
    // The title is pinned to the top of the safe area at 47 and is 60 points tall.
    EXPECT_EQ(title.y(), 47);
    EXPECT_EQ(title.height(), 60);
    EXPECT_DOUBLE_EQ(title.midX(), 195);
    auto coming = windowFrame(*screen->comingLabel());
    // The coming label is 40 points tall and centred 20 above the safe area's centre: its midY is
    // 408.5, so its bottom meets 428.5.
    EXPECT_DOUBLE_EQ(coming.midY(), 428.5 - 20);
    EXPECT_EQ(coming.height(), 40);
    EXPECT_DOUBLE_EQ(coming.midX(), 195);
    auto message = windowFrame(*screen->messageLabel());
    // The message begins 5 points below the coming label, at 428.5 + 5 = 433.5, and is 390 * 0.7 =
    // 273 points wide.
    EXPECT_DOUBLE_EQ(message.y(), coming.maxY() + 5);
    EXPECT_DOUBLE_EQ(message.width(), 390 * 0.7);
    EXPECT_DOUBLE_EQ(message.midX(), 195);
    // Two lines of 18-point text within 70 % of the width.
    EXPECT_GT(message.height(), 40);
    EXPECT_LT(message.height(), 60);
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "hearing"));
}

TEST(HearingScene, TheMessageWrapsWithinItsWidthOnANarrowScreenAndTheTextsStayEnglish) {
    testsupport::FakeWorld world;
    // A German preferred language, which the texts are expected to ignore.
    foundation::ScopedReplacement german(foundation::Locale::preferredLanguagesSlot(),
                                         std::vector<std::string>{"de-DE"});
    // A 320 by 568 screen at scale 2 with a 20-point top inset, narrow enough that the message
    // must wrap.
    ui::HeadlessHost host{ui::DeviceProfile{"narrow", {320, 568}, 2, {20, 0, 0, 0}, 326}};
    auto screen = showOnHome(host);

    EXPECT_EQ(screen->titleLabel()->text(), "Hearing");
    EXPECT_EQ(screen->comingLabel()->text(), "Coming Soon!");
    auto message = windowFrame(*screen->messageLabel());
    EXPECT_DOUBLE_EQ(message.width(), 320 * 0.7);
    EXPECT_DOUBLE_EQ(message.midX(), 160);
    EXPECT_GT(message.height(), 40) << "wrapped";
    // With an unlimited height the label asks for no more width than its 320 * 0.7 = 224 points,
    // so the text is wrapped and not clipped.
    EXPECT_LE(screen->messageLabel()->sizeThatFits({message.width(), 1e6}).width, message.width());
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "hearing-narrow"));
}

}  // namespace
}  // namespace vistrel
