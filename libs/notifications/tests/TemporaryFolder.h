#pragma once

#include "testsupport/TemporaryFolder.h"

using testsupport::TemporaryFolder;
