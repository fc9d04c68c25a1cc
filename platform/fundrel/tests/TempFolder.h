#pragma once

#include "testsupport/TemporaryFolder.h"

namespace fundrel::testing {
using TempFolder = testsupport::TemporaryFolder;
}  // namespace fundrel::testing
