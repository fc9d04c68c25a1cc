#pragma once

#include "foundation/Bundle.h"

namespace vistrel {

// The marker through which the resource accessors (fonts, files, strings, assets) find the
// application's bundle: the process's main resource folder (foundation::Bundle::main()).
class BundleToken {
public:
    static foundation::Bundle bundle() { return foundation::Bundle::main(); }
};

}  // namespace vistrel
