#include "core/Language.h"

namespace vistrel {

Language languageForCode(std::string_view code) {
    // The part before the first "-", the whole code when there is none.
    return fromRawValue<Language>(code.substr(0, code.find('-'))).value_or(Language::other);
}

}  // namespace vistrel
