/*
 * Reads the running target from a process-wide replaceable slot. When the slot is empty it falls
 * back to the executable's short name for both name and identifier, with no schemes. The URL
 * schemes come back in lower case.
 */
#include "fundrel_ui/Target.h"

#include <algorithm>
#include <cerrno>

namespace fundrel_ui {

Target Target::current() {
    // program_invocation_short_name is the glibc name of the running executable.
    auto target =
        slot().current().value_or(Target{program_invocation_short_name, program_invocation_short_name, {}});
    // Only ASCII letters are lowered; other bytes stay as they are.
    for (auto& scheme : target.urlSchemes)
        std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                       [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    return target;
}

foundation::Replaceable<std::optional<Target>>& Target::slot() {
    // A function-local static, created on first use and shared by every caller.
    static foundation::Replaceable<std::optional<Target>> target;
    return target;
}

}  // namespace fundrel_ui
