#pragma once

#include "resources/File.h"

namespace vistrel {

// The sound files of the bundle.
struct Files {
    static const File& click();
    static const File& whipWhooshHigh();
    static const File& whipWhooshLow();
};

}  // namespace vistrel
