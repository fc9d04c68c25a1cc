#include "foundation/MainQueue.h"

#include <chrono>

#include "foundation/ManualClock.h"
#include "foundation/SystemClock.h"

namespace foundation {
namespace {

std::mutex& mainMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<MainQueue>& mainSlot() {
    static std::shared_ptr<MainQueue> queue;
    return queue;
}

}  // namespace

MainQueue::MainQueue(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

std::shared_ptr<MainQueue> MainQueue::main() {
    std::lock_guard lock(mainMutex());
    auto& slot = mainSlot();
    if (!slot) slot = std::make_shared<MainQueue>(std::make_shared<SystemClock>());
    return slot;
}

void MainQueue::setMain(std::shared_ptr<MainQueue> queue) {
    std::lock_guard lock(mainMutex());
    mainSlot() = std::move(queue);
}

void MainQueue::async(std::function<void()> block) {
    after(0, std::move(block));
}

void MainQueue::after(double seconds, std::function<void()> block) {
    double deadline = clock_->now() + (seconds > 0 ? seconds : 0);
    {
        std::lock_guard lock(mutex_);
        items_.push(Item{deadline, nextSequence_++, std::move(block)});
    }
    changed_.notify_all();
}

std::optional<MainQueue::Item> MainQueue::popDue(double now) {
    std::lock_guard lock(mutex_);
    if (items_.empty() || items_.top().deadline > now) return std::nullopt;
    Item item = std::move(const_cast<Item&>(items_.top()));
    items_.pop();
    return item;
}

std::size_t MainQueue::runDue() {
    {
        std::lock_guard lock(mutex_);
        if (!owner_) owner_ = std::this_thread::get_id();
    }
    std::size_t ran = 0;
    // Blocks that due blocks schedule with no delay are due too and run in this pass, after them.
    double now = clock_->now();
    while (auto item = popDue(now)) {
        item->block();
        ++ran;
    }
    return ran;
}

std::optional<double> MainQueue::nextDeadline() const {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    return items_.top().deadline;
}

bool MainQueue::empty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

void MainQueue::waitForWork(double maxSeconds) {
    std::unique_lock lock(mutex_);
    double wait = maxSeconds;
    if (!items_.empty()) wait = std::min(wait, items_.top().deadline - clock_->now());
    if (wait <= 0) return;
    std::uint64_t seen = nextSequence_;
    changed_.wait_for(lock, std::chrono::duration<double>(wait), [&] { return nextSequence_ != seen; });
}

void MainQueue::advance(ManualClock& clock, double seconds) {
    const double target = clock.now() + seconds;
    for (;;) {
        runDue();
        auto next = nextDeadline();
        if (!next || *next > target) break;
        if (*next > clock.now()) clock.set(*next);
    }
    if (clock.now() < target) clock.set(target);
    runDue();
}

bool MainQueue::isCurrentThread() const {
    std::lock_guard lock(mutex_);
    return !owner_ || *owner_ == std::this_thread::get_id();
}

}  // namespace foundation
