/*
 * Checks what happens when a vision test ends: recording the finished test in settings and
 * analytics, the colour for each grade of vision loss, and when a store review is asked for. For
 * the fixture's lifetime, a counting store review is installed in the service slot, so review
 * requests reach the counter. events() keeps only the plain analytics events the fake world
 * recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "resources/Asset.h"
#include "scenes/vision/exam/base/RecordFinishedTest.h"
#include "scenes/vision/exam/base/RequestReviewIfNeeded.h"
#include "scenes/vision/exam/base/VisionLossColor.h"
#include "services/storereview/StoreReview.h"
#include "testsupport/CountingStoreReview.h"
#include "testsupport/FakeWorld.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/HeadlessHost.h"

namespace vistrel {
namespace {

class TestEndTest : public ::testing::Test {
protected:
    std::vector<analytics::AnalyticsEvent::Plain> events() const {
        std::vector<analytics::AnalyticsEvent::Plain> plain;
        for (const auto& event : world_.analytics->events)
            if (auto p = event.asPlain()) plain.push_back(*p);
        return plain;
    }

    testsupport::FakeWorld world_;
    std::shared_ptr<testsupport::CountingStoreReview> review_ =
        std::make_shared<testsupport::CountingStoreReview>();
    foundation::ScopedReplacement<std::shared_ptr<services::StoreReview>> installedReview_{
        services::StoreReview::slot(), review_};
};

TEST_F(TestEndTest, AFinishedTestIsStoredOncePublishedOnceAndReported) {
    int publications = 0;
    auto subscription =
        world_.settings->finishedTests.publisher().sink([&](const std::set<VisionTest>&) { ++publications; });
    publications = 0;  // the current value on subscription

    // One record adds the test to the set and publishes the set once. It also sends one Test
    // Finished event, not marked unique, with the test and loss as params.
    recordFinishedTest(*world_.world, VisionTest::contrastVision, VisionLoss::medium);
    EXPECT_EQ(world_.settings->finishedTests.value(), std::set<VisionTest>{VisionTest::contrastVision});
    EXPECT_EQ(publications, 1);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].name, "Test Finished");
    EXPECT_EQ(events()[0].params,
              (analytics::AnalyticsEvent::Params{{"Test", "contrast-vision"}, {"Loss", "medium"}}));
    EXPECT_FALSE(events()[0].unique);

    // Again, and another test: the set keeps each test once, each run is reported.
    recordFinishedTest(*world_.world, VisionTest::contrastVision, VisionLoss::none);
    recordFinishedTest(*world_.world, VisionTest::visualField, VisionLoss::severe);
    EXPECT_EQ(world_.settings->finishedTests.value(),
              (std::set<VisionTest>{VisionTest::contrastVision, VisionTest::visualField}));
    // Each of the three runs is an event, the repeated contrast test included, while the set still
    // has two entries.
    ASSERT_EQ(events().size(), 3u);
    EXPECT_EQ(events()[2].params.at("Test"), "visual-field");
    EXPECT_EQ(events()[2].params.at("Loss"), "severe");
}

TEST_F(TestEndTest, GradeColours) {
    const std::vector<std::pair<VisionLoss, ui::Color>> table{
        {VisionLoss::none, Asset::grass().color()},
        {VisionLoss::slight, Asset::grass().color()},
        {VisionLoss::medium, Asset::citrus().color()},
        {VisionLoss::severe, Asset::tomato().color()},
    };
    // rawValue names the failing loss in the message.
    for (const auto& [loss, colour] : table) EXPECT_EQ(visionLossColor(loss), colour) << rawValue(loss);
}

TEST_F(TestEndTest, AReviewIsAskedForOnlyInTheSceneTheUserWorksIn) {
    ui::HeadlessHost host;
    // With nothing shown there is no scene to ask in, so no request is made.
    requestReviewIfNeeded();
    EXPECT_EQ(review_->requests, 0) << "no window, no scene";

    host.show(ui::make<ui::ViewController>());
    requestReviewIfNeeded();
    EXPECT_EQ(review_->requests, 0) << "the application is not active";

    // One request is made only once a window is shown and the application is active.
    ui::Application::shared().becomeActive();
    requestReviewIfNeeded();
    EXPECT_EQ(review_->requests, 1);
}

}  // namespace
}  // namespace vistrel
