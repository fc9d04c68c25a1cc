#include "ui/hosts/Pasteboard.h"

#include <utility>

#include "foundation/Replaceable.h"
#include "ui/hosts/SdlPasteboard.h"

namespace ui {
namespace {

foundation::Replaceable<std::shared_ptr<Pasteboard>>& installed() {
    static foundation::Replaceable<std::shared_ptr<Pasteboard>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<Pasteboard> Pasteboard::general() {
    return installed().currentOr([] { return std::make_shared<SdlPasteboard>(); });
}

std::shared_ptr<Pasteboard> Pasteboard::install(std::shared_ptr<Pasteboard> pasteboard) {
    return installed().replace(std::move(pasteboard));
}

}  // namespace ui
