#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

// Picks an option other than `letter`: a wrong letter the user could have chosen.
template <class Question>
std::string wrongOption(const Question& question) {
    auto found = std::find_if(question.options.begin(), question.options.end(),
                              [&](const std::string& option) { return option != question.letter; });
    EXPECT_NE(found, question.options.end());
    return found == question.options.end() ? std::string("?") : *found;
}
