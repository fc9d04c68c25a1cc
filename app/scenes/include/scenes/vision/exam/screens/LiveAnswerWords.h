#pragma once

#include "core/VisionTestQuestion.h"

namespace vistrel {

// The question tests' "yes" and "no", from the "General" strings table.
VisionTestQuestion::AnswerWords liveAnswerWords();

// Makes liveAnswerWords() the words the question tables are built with, unless other words are
// installed. The tables are built once, on first use, so this runs before they are read.
void installLiveAnswerWordsIfNone();

}  // namespace vistrel
