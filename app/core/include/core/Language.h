#pragma once

#include <array>
#include <string_view>

#include "core/RawValue.h"

namespace vistrel {

// The interface languages the application font knows; every other language is `other`.
enum class Language { en, es, pt, ru, de, fr, id, it, ja, ko, th, tr, vi, zh, other };

template <>
struct RawValueCases<Language> {
    static constexpr std::array table{
        RawCase<Language>{Language::en, "en"},       RawCase<Language>{Language::es, "es"},
        RawCase<Language>{Language::pt, "pt"},       RawCase<Language>{Language::ru, "ru"},
        RawCase<Language>{Language::de, "de"},       RawCase<Language>{Language::fr, "fr"},
        RawCase<Language>{Language::id, "id"},       RawCase<Language>{Language::it, "it"},
        RawCase<Language>{Language::ja, "ja"},       RawCase<Language>{Language::ko, "ko"},
        RawCase<Language>{Language::th, "th"},       RawCase<Language>{Language::tr, "tr"},
        RawCase<Language>{Language::vi, "vi"},       RawCase<Language>{Language::zh, "zh"},
        RawCase<Language>{Language::other, "other"},
    };
};

// Language(code:): the language of an identifier such as "pt-BR" or "zh-Hans-CN". Only "-"
// separates parts; the first part must be a raw value exactly, or the language is `other`.
Language languageForCode(std::string_view code);

}  // namespace vistrel
