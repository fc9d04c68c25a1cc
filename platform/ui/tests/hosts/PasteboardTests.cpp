#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Log.h"
#include "ui/hosts/Pasteboard.h"
#include "ui/hosts/SdlPasteboard.h"

namespace ui {
namespace {

struct MemoryPasteboard : Pasteboard {
    std::optional<std::string> string() const override { return text; }
    void setString(const std::string& value) override { text = value; }
    std::optional<std::string> text;
};

TEST(Pasteboard, TheInstalledOneIsTheGeneralOneUntilReplaced) {
    auto memory = std::make_shared<MemoryPasteboard>();
    auto previous = Pasteboard::install(memory);
    Pasteboard::general()->setString("https://vistrel.example");
    EXPECT_EQ(memory->text, "https://vistrel.example");
    EXPECT_EQ(Pasteboard::install(previous), memory);
    EXPECT_NE(Pasteboard::general(), memory);
}

TEST(SdlPasteboard, WithoutTheVideoSubsystemCopiesNothingAndSaysSo) {
    std::vector<std::string> warnings;
    auto previousSink = setLogSink([&](std::string_view m) { warnings.emplace_back(m); });
    SdlPasteboard pasteboard;
    pasteboard.setString("text");
    EXPECT_EQ(pasteboard.string(), std::nullopt);
    setLogSink(previousSink);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace ui
