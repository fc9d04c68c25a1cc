/*
 * Checks addAction, which attaches a closure to a ui::Control for given events and returns a token
 * whose cancel removes just that closure, and TargetAction, which wraps a closure run by invoke.
 * The tests cover the order actions run in, duplicate closures, repeated cancels, and how long the
 * closure's captures stay alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/AddAction.h"
#include "ui/controls/Control.h"

namespace vistrel {
namespace {

TEST(AddAction, EveryCallAddsAnActionAndCancellingOneKeepsTheOthers) {
    auto control = std::make_shared<ui::Control>(ui::Rect{0, 0, 10, 10});
    std::vector<std::string> runs;
    // Actions for one event run in the order they were added.
    auto first = addAction(*control, ui::ControlEvents::touchDown, [&] { runs.push_back("first"); });
    auto second = addAction(*control, ui::ControlEvents::touchDown, [&] { runs.push_back("second"); });
    auto closure = [&] { runs.push_back("twice"); };
    auto third = addAction(*control, ui::ControlEvents::touchUpInside, closure);
    // Adding the same closure twice makes two separate actions.
    auto fourth = addAction(*control, ui::ControlEvents::touchUpInside, closure);

    control->sendActions(ui::ControlEvents::touchDown);
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "second"}));
    runs.clear();
    control->sendActions(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(runs, (std::vector<std::string>{"twice", "twice"}))
        << "the same closure added twice runs twice";

    runs.clear();
    first.cancel();
    first.cancel();  // a second cancel changes nothing
    control->sendActions(ui::ControlEvents::touchDown);
    EXPECT_EQ(runs, (std::vector<std::string>{"second"}));
}

TEST(AddAction, TheClosureLivesAsLongAsTheControlOrTheToken) {
    // The closure holds the only other copy of tracker, so the weak pointer expires when the
    // closure itself is destroyed.
    auto tracker = std::make_shared<int>(0);
    std::weak_ptr<int> weak = tracker;
    auto control = std::make_shared<ui::Control>();
    auto token = addAction(*control, ui::ControlEvents::touchDown, [tracker] { ++*tracker; });
    tracker.reset();
    EXPECT_FALSE(weak.expired()) << "the control keeps its action";
    control.reset();
    EXPECT_TRUE(weak.expired()) << "and lets it go with itself";
    token.cancel();  // the control is gone: nothing to undo

    tracker = std::make_shared<int>(0);
    weak = tracker;
    control = std::make_shared<ui::Control>();
    token = addAction(*control, ui::ControlEvents::touchDown, [tracker] { ++*tracker; });
    tracker.reset();
    // With the control still alive, cancelling alone drops the closure.
    token.cancel();
    EXPECT_TRUE(weak.expired()) << "cancelling releases the action at once";
}

TEST(TargetAction, InvokeRunsTheClosure) {
    int runs = 0;
    TargetAction action([&] { ++runs; });
    action.invoke();
    action.invoke();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace vistrel
