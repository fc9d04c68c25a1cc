#pragma once

#include "foundation/Measurement.h"
#include "foundation/UnitLength.h"

namespace vistrel {

// The reading distance of every test: 30 cm, made on first use and kept for the process. The
// instruction asks for it and the acuity test sizes its letters for it.
const foundation::Measurement<foundation::UnitLength>& testDistance();

}  // namespace vistrel
