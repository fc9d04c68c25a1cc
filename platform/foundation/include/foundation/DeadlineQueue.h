#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace foundation::detail {

// The blocks of a run queue waiting for their deadlines, in (deadline, sequence) order, so blocks
// with equal deadlines come out in the order they went in. Not locked: the owning queue guards it.
class DeadlineQueue {
public:
    void push(double deadline, std::function<void()> block) {
        items_.push(Item{deadline, added_++, std::move(block)});
    }

    // The first block, taken out, if its deadline is `now` or earlier.
    std::optional<std::function<void()>> popDue(double now) {
        if (items_.empty() || items_.top().deadline > now) return std::nullopt;
        // The heap's order does not depend on the block, so moving it out of the top is safe.
        auto block = std::move(const_cast<Item&>(items_.top()).block);
        items_.pop();
        return block;
    }

    std::optional<double> nextDeadline() const {
        if (items_.empty()) return std::nullopt;
        return items_.top().deadline;
    }
    bool empty() const { return items_.empty(); }
    // How many blocks have ever been pushed: a waiter that sees it change knows work came in.
    std::uint64_t added() const { return added_; }

private:
    struct Item {
        double deadline;
        std::uint64_t sequence;
        std::function<void()> block;
    };
    struct Later {
        bool operator()(const Item& a, const Item& b) const {
            return a.deadline != b.deadline ? a.deadline > b.deadline : a.sequence > b.sequence;
        }
    };

    std::priority_queue<Item, std::vector<Item>, Later> items_;
    std::uint64_t added_ = 0;
};

}  // namespace foundation::detail
