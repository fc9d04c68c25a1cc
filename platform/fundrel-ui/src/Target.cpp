#include "fundrel_ui/Target.h"

#include <algorithm>
#include <cerrno>

namespace fundrel_ui {
namespace {

Target& storage() {
    static Target target{program_invocation_short_name, program_invocation_short_name, {}};
    return target;
}

}  // namespace

const Target& Target::current() {
    return storage();
}

void Target::setCurrent(Target target) {
    for (auto& scheme : target.urlSchemes)
        std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    storage() = std::move(target);
}

}  // namespace fundrel_ui
