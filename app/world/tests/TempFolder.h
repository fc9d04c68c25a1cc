#pragma once

#include "testsupport/TemporaryFolder.h"

namespace vistrel::testing {
using TempFolder = testsupport::TemporaryFolder;
}  // namespace vistrel::testing
