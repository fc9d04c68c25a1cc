/*
 * Returns the pasteboard held in its replaceable slot, falling back to an SDL-backed one when the
 * slot holds none.
 */
#include "ui/hosts/Pasteboard.h"

#include "hosts/SdlPasteboard.h"

namespace ui {

std::shared_ptr<Pasteboard> Pasteboard::general() {
    return slot().currentOr([] { return std::make_shared<SdlPasteboard>(); });
}

foundation::Replaceable<std::shared_ptr<Pasteboard>>& Pasteboard::slot() {
    static foundation::Replaceable<std::shared_ptr<Pasteboard>> pasteboard;
    return pasteboard;
}

}  // namespace ui
