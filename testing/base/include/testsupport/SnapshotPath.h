#pragma once

#include <filesystem>
#include <string_view>

namespace testsupport {

// Where a test saves a picture for a person to open and look at: snapshots/<group>/<name>.png under
// the working directory (the build tree under CTest), one group per suite ("ui", "kit", "scenes").
// The folder is made when it is missing.
std::filesystem::path snapshotPath(std::string_view group, std::string_view name);

// The committed picture that one is held to: testing/snapshots/<group>/<name>.png in the source
// tree this program was built from, wherever the test runs.
std::filesystem::path referencePath(std::string_view group, std::string_view name);

// Whether this run rewrites references that a new picture no longer matches (scripts/update-snapshots
// sets VISTREL_UPDATE_SNAPSHOTS=1); otherwise a difference or a missing reference fails the test.
bool updatingReferences();

}  // namespace testsupport
