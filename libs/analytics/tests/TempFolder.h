#pragma once

#include "testsupport/TemporaryFolder.h"

namespace analytics::testing {
using TempFolder = testsupport::TemporaryFolder;
}  // namespace analytics::testing
