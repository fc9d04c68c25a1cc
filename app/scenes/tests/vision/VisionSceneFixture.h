#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "resources/Asset.h"
#include "scenes/vision/VisionScene.h"
#include "scenes/vision/about/VisionTestAboutViewController.h"
#include "scenes/vision/list/VisionTestTitle.h"
#include "testsupport/PlainScreen.h"
#include "ui/hosts/Application.h"
#include "ui/views/Make.h"
#include "vision/exam/base/TestScreenFixture.h"

namespace testsupport {

// The vision tab counting the dismissals that end a test.
class CountingVisionScene final : public vistrel::VisionScene {
public:
    using vistrel::VisionScene::VisionScene;
    void dismiss(bool animated, std::function<void()> completion) override {
        ++dismissals;
        vistrel::VisionScene::dismiss(animated, std::move(completion));
    }
    int dismissals = 0;
};

// The vision tab as the home screen holds it: a full-screen child of a "silver" screen, on the
// phone profile with its safe area, in a world of the test's own.
class VisionSceneFixture : public TestScreenFixture {
protected:
    // Builds the tab (its cards take the finished tests stored so far) and shows it.
    void showGrid() {
        if (!scene) scene = ui::make<CountingVisionScene>(world.world);
        home = ui::make<PlainScreen>([this](ui::ViewController& screen) {
            screen.view()->setBackgroundColor(vistrel::Asset::silver().color());
            fundrel_ui::addFullscreenChild(screen, scene);
        });
        host.show(home);
        ui::Application::shared().becomeActive();
        settle();
    }

    const vistrel::VisionTestListViewController& list() const { return *scene->testListViewController(); }

    // The card of `test` among the grid's cells, also while other screens cover the grid; fails the
    // test when there is none.
    std::shared_ptr<vistrel::VisionTestCollectionViewCell> card(vistrel::VisionTest test) const {
        for (const auto& cell : list().collectionView()->visibleCells())
            if (auto card = std::dynamic_pointer_cast<vistrel::VisionTestCollectionViewCell>(cell);
                card && card->title() == vistrel::title(test))
                return card;
        ADD_FAILURE() << "no card for " << vistrel::rawValue(test);
        return nullptr;
    }
    // A tap on the card's picture, away from its Start button.
    void tapCard(vistrel::VisionTest test) {
        if (auto cell = card(test)) host.tap(*cell->artworkView());
        settle();
    }
    void tapStart(vistrel::VisionTest test) {
        if (auto cell = card(test)) host.tap(*cell->startButton());
        settle();
    }

    std::shared_ptr<vistrel::VisionTestAboutViewController> about() const {
        return topAs<vistrel::VisionTestAboutViewController>();
    }

    // Leaves the instructions and gives the right answer to every item until the result shows.
    void finishTest(const vistrel::VisionTestViewController& screen) {
        leaveInstructions();
        for (int item = 0; item < 100 && !screen.engine().isFinished(); ++item) {
            answer(screen, screen.engine().rightAnswer().value_or(""));
            leaveInstructions();
        }
        EXPECT_TRUE(screen.engine().isFinished());
    }

    // The names and "Test" values of the events sent so far, in order, as "name: value".
    std::vector<std::string> testEvents() const {
        std::vector<std::string> out;
        for (const auto& event : world.analytics->events)
            if (auto plain = event.asPlain()) {
                auto value = plain->params.find("Test");
                out.push_back(plain->name + ": " + (value == plain->params.end() ? "" : value->second));
            }
        return out;
    }

    // Counts the debug assertions instead of reporting them.
    std::vector<fundrel::AssertionFailure> assertions;

    std::shared_ptr<CountingVisionScene> scene;
    std::shared_ptr<PlainScreen> home;

private:
    foundation::ScopedReplacement<fundrel::AssertionHandler> assertions_{
        fundrel::assertionHandlerSlot(),
        [this](const fundrel::AssertionFailure& failure) { assertions.push_back(failure); }};
};

}  // namespace testsupport
