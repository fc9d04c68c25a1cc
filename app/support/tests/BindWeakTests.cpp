/*
 * Checks bindWeak with an owner that stores its own subscriptions. Values reach it through a
 * member taking the value, a member taking none, and a lambda, whether the owner is passed as a
 * shared or a weak pointer. Once the owner is destroyed, its subscriptions end and later values
 * log nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "reactive/PassthroughSubject.h"
#include "support/BindWeak.h"

namespace vistrel {
namespace {

// An owner that keeps its own subscriptions, as a screen does.
class Screen : public std::enable_shared_from_this<Screen> {
public:
    explicit Screen(std::vector<std::string>& log) : log_(log) {}
    // Logging "gone" lets each test see exactly when the owner dies, relative to the values sent.
    ~Screen() { log_.push_back("gone"); }

    void show(const int& value) { log_.push_back("show " + std::to_string(value)); }
    void refresh() { log_.push_back("refresh"); }

    std::vector<std::string>& log_;
    // Destroyed with the Screen, which cancels every subscription it holds.
    reactive::CancellableSet cancellables;
};

TEST(BindWeak, ValuesReachTheOwnerWhileItLivesAndTheSubscriptionDoesNotKeepItAlive) {
    reactive::PassthroughSubject<int> subject;
    std::vector<std::string> log;
    auto screen = std::make_shared<Screen>(log);
    std::weak_ptr<Screen> weak = screen;
    bindWeak(subject.publisher(), screen, &Screen::show).store(screen->cancellables);
    // A weak_ptr is accepted as the owner too, since bindWeak only needs its element_type and a
    // conversion to weak_ptr.
    bindWeak(subject.publisher(), weak, &Screen::refresh).store(screen->cancellables);
    bindWeak(subject.publisher(), weak, [](Screen& s, const int& value) {
        s.log_.push_back("lambda " + std::to_string(value));
    }).store(screen->cancellables);

    subject.send(1);
    EXPECT_EQ(log, (std::vector<std::string>{"show 1", "refresh", "lambda 1"}));

    log.clear();
    // This is the only strong reference. If a sink held the screen strongly, it would stay alive
    // through its own subscriptions and "gone" would not be logged.
    screen.reset();
    EXPECT_TRUE(weak.expired()) << "the owner's own subscriptions must not hold it";
    EXPECT_EQ(log, std::vector<std::string>{"gone"});
    subject.send(2);
    EXPECT_EQ(log, std::vector<std::string>{"gone"}) << "its subscriptions ended with it";
}

TEST(BindWeak, AValueAfterTheOwnerIsGoneDoesNothing) {
    reactive::PassthroughSubject<int> subject;
    std::vector<std::string> log;
    auto screen = std::make_shared<Screen>(log);
    // Kept outside the owner: the subscription outlives it and must not reach it.
    auto subscription = bindWeak(subject.publisher(), screen, &Screen::show);
    screen.reset();
    subject.send(3);
    EXPECT_EQ(log, std::vector<std::string>{"gone"});

    // Cancelling after the owner is gone leaves the log unchanged, as does a value sent
    // afterwards.
    subscription.cancel();
    subject.send(4);
    EXPECT_EQ(log, std::vector<std::string>{"gone"});
}

}  // namespace
}  // namespace vistrel
