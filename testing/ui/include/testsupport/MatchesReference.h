#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "testsupport/SamePicture.h"
#include "testsupport/SnapshotPath.h"
#include "ui/drawing/Image.h"
#include "ui/hosts/HeadlessHost.h"

namespace testsupport {

// The assertion of every screen-picture test: the picture against testing/snapshots/<group>/<name>.png,
// within PictureTolerance. The new picture is written to snapshotPath(group, name) for a person to
// look at, and on a difference a diff picture beside it, both named in the failure. A missing
// reference fails; scripts/update-snapshots rewrites the references instead.
inline ::testing::AssertionResult matchesReference(const ui::Image& picture, std::string_view group,
                                                   std::string_view name) {
    const std::string title = std::string(group) + "/" + std::string(name);
    const ReferenceFiles files{referencePath(group, name), snapshotPath(group, name),
                               snapshotPath(group, std::string(name) + ".diff")};
    const ReferenceCheck check = checkAgainstReference(picture, title, files, updatingReferences());
    if (!check.matches) return ::testing::AssertionFailure() << check.report;
    return ::testing::AssertionSuccess() << check.report;
}

// The host's window as it is now: due work run, laid out and painted.
inline ::testing::AssertionResult matchesReference(ui::HeadlessHost& host, std::string_view group,
                                                   std::string_view name) {
    return matchesReference(host.snapshot(), group, name);
}

}  // namespace testsupport
