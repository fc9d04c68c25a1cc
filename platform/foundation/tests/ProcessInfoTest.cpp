/*
 * Checks that ProcessInfo reports desktopVersion by default and that replacing its version slot
 * lowers the reported version for one scope only. isOperatingSystemAtLeast compares major, then
 * minor, then patch.
 */
#include <gtest/gtest.h>

#include "foundation/ProcessInfo.h"
#include "foundation/ScopedReplacement.h"

namespace foundation {
namespace {

TEST(ProcessInfoTest, TheDesktopReportsAReleaseThatHasEveryInterfaceAndTestsMayReportAnOlderOne) {
    EXPECT_EQ(ProcessInfo::operatingSystemVersion(), ProcessInfo::desktopVersion);
    EXPECT_TRUE(ProcessInfo::isOperatingSystemAtLeast({14, 5, 0}));
    {
        ScopedReplacement older(ProcessInfo::operatingSystemVersionSlot(), OperatingSystemVersion{14, 4, 2});
        EXPECT_FALSE(ProcessInfo::isOperatingSystemAtLeast({14, 5, 0}));
        EXPECT_TRUE(ProcessInfo::isOperatingSystemAtLeast({14, 4, 2}));
        EXPECT_TRUE(ProcessInfo::isOperatingSystemAtLeast({14, 4, 1}));
        // 13.9.9 counts as earlier than 14.4.2 because the major number decides before minor or
        // patch are compared.
        EXPECT_TRUE(ProcessInfo::isOperatingSystemAtLeast({13, 9, 9}));

        // Parts are compared as numbers, not as text: 14.10 is later than 14.5.
        older.replace(OperatingSystemVersion{14, 10, 0});
        EXPECT_TRUE(ProcessInfo::isOperatingSystemAtLeast({14, 5, 0}));
    }
    // The replaced version is gone once the ScopedReplacement's scope ends.
    EXPECT_EQ(ProcessInfo::operatingSystemVersion(), ProcessInfo::desktopVersion);
}

}  // namespace
}  // namespace foundation
