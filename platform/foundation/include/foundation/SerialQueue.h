#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/Clock.h"
#include "foundation/DeadlineQueue.h"
#include "reactive/Scheduler.h"

namespace foundation {

// One worker thread that runs blocks one at a time in (deadline, sequence) order. The destructor
// runs what is already due, drops what is still delayed, and joins the worker.
class SerialQueue final : public reactive::Scheduler {
public:
    explicit SerialQueue(std::string label, std::shared_ptr<Clock> clock = nullptr);
    ~SerialQueue() override;
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(std::function<void()> block);
    void schedule(std::function<void()> block) override { async(std::move(block)); }
    void scheduleAfter(double seconds, std::function<void()> block) override;
    double now() const override { return clock_->now(); }

    // Runs `block` on the worker and waits for it. Must not be called from the worker itself.
    void sync(const std::function<void()>& block);
    bool isCurrentThread() const { return std::this_thread::get_id() == worker_.get_id(); }
    const std::string& label() const { return label_; }

private:
    void run();

    std::string label_;
    std::shared_ptr<Clock> clock_;
    std::mutex mutex_;
    std::condition_variable changed_;
    detail::DeadlineQueue items_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace foundation
