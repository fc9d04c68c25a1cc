#pragma once

#include "core/Eye.h"
#include "fundrel/Percent.h"

namespace vistrel {

// The bar of a test run eye by eye: each eye fills one half, the left eye the first. At question
// `index` of `count` that is index / (2 x count), plus one half on the right eye. The caller
// publishes the whole bar itself once the run is over.
fundrel::Percent twoEyeProgress(Eye eye, int index, int count);

}  // namespace vistrel
