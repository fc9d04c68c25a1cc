#pragma once

#include "core/VisionTestQuestion.h"

namespace vistrel {

// The question tests' "yes" and "no", from the "General" strings table.
VisionTestQuestion::AnswerWords liveAnswerWords();

}  // namespace vistrel
