#include "kit/AddAction.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace vistrel {

std::string makeActionKey() {
    static std::atomic<std::uint64_t> counter{0};
    std::string key = "[";
    key += std::to_string(counter.fetch_add(1, std::memory_order_relaxed));
    key += ']';
    return key;
}

reactive::AnyCancellable addAction(ui::Control& control, ui::ControlEvents events,
                                   std::function<void()> closure) {
    auto holder = std::make_shared<TargetAction>(std::move(closure), makeActionKey());
    // The control's action table keeps the holder: it goes with the control or the handle.
    return control.addAction(events, [holder](ui::Control&, const ui::Event*) { holder->invoke(); });
}

}  // namespace vistrel
