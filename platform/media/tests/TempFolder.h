#pragma once

#include "testsupport/TemporaryFolder.h"

namespace media::testing {
using TempFolder = testsupport::TemporaryFolder;
}  // namespace media::testing
