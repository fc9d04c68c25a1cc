/*
 * Tests of the pasteboard slot and its SDL-backed implementation. A ScopedReplacement puts a
 * recording pasteboard in the slot that general() reads, and a log sink collects warnings while
 * SDL's video subsystem is not started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "hosts/SdlPasteboard.h"
#include "testsupport/RecordingPasteboard.h"
#include "ui/Log.h"
#include "ui/hosts/Pasteboard.h"

namespace ui {
namespace {

TEST(Pasteboard, TheOneInTheSlotIsTheGeneralOneUntilItsScopeEnds) {
    auto memory = std::make_shared<testsupport::RecordingPasteboard>();
    {
        foundation::ScopedReplacement<std::shared_ptr<Pasteboard>> installed(Pasteboard::slot(), memory);
        Pasteboard::general()->setString("https://vistrel.example");
        EXPECT_EQ(memory->copied, std::vector<std::string>{"https://vistrel.example"});
        EXPECT_EQ(Pasteboard::slot().current(), memory);
    }
    // Once the replacement's scope ends, general() no longer returns the recording pasteboard.
    EXPECT_NE(Pasteboard::general(), memory);
}

TEST(SdlPasteboard, WithoutTheVideoSubsystemCopiesNothingAndSaysSo) {
    std::vector<std::string> warnings;
    {
        foundation::ScopedReplacement<LogSink> sink(logSinkSlot(),
                                                    [&](std::string_view m) { warnings.emplace_back(m); });
        SdlPasteboard pasteboard;
        pasteboard.setString("text");
        EXPECT_EQ(pasteboard.string(), std::nullopt);
    }
    // The two calls together produced exactly one warning.
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace ui
