#pragma once

#include "testsupport/TemporaryFolder.h"

namespace foundation::testing {
using TempFolder = testsupport::TemporaryFolder;
}  // namespace foundation::testing
