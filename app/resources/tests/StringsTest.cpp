/*
 * Tests StringTable's parsing and loading, and localizedString's lookup over a TempBundle.
 * StringTable::parse reads "key = text" lines from a stream; load reads a path, and problem()
 * reports what is wrong with the file, or an empty string. localizedString picks a table by the
 * preferred-languages slot, falls back to English, shows the key when the text is missing, and
 * collapses doubled percent signs. ScopedReplacement swaps a global slot (bundle, log sink,
 * languages) for one scope.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempBundle.h"
#include "foundation/Locale.h"
#include "foundation/ScopedReplacement.h"
#include "resources/LocalizedStrings.h"
#include "resources/StringTable.h"
#include "testsupport/TemporaryFolder.h"
#include "ui/Log.h"

namespace vistrel {
namespace {

TEST(StringTableTest, ReadsKeysAndTextsWithEscapes) {
    std::istringstream in(
        "# comment\n"
        "\n"
        "ok = OK\n"
        "  spaced.key   =   Leading spaces kept after the first\r\n"
        "two.lines = First\\nSecond \\\\ end\n"
        "equals = a = b\n"
        "empty =\n"
        "no equals sign here\n"
        "ok = Later wins\n");
    // Of nine lines, the comment, the blank line and the line without '=' are skipped, and "ok"
    // appears twice with the later text kept: five keys remain.
    const StringTable table = StringTable::parse(in);
    EXPECT_EQ(table.text("ok"), "Later wins");
    // The key is trimmed, but only the one space after '=' is dropped from the text, so two
    // leading spaces stay; the trailing \r is dropped.
    EXPECT_EQ(table.text("spaced.key"), "  Leading spaces kept after the first");
    // In the file the text reads \n and then two backslashes, which become a newline and one
    // backslash.
    EXPECT_EQ(table.text("two.lines"), "First\nSecond \\ end");
    // Only the first '=' separates key from text.
    EXPECT_EQ(table.text("equals"), "a = b");
    EXPECT_EQ(table.text("empty"), "");
    // text returns an empty optional for an absent key, which is different from a present empty
    // text.
    EXPECT_FALSE(table.text("no equals sign here"));
    EXPECT_EQ(table.size(), 5u);
}

TEST(StringTableTest, MissingFileIsAnEmptyTable) {
    // A missing path gives an empty table rather than a failure.
    EXPECT_EQ(StringTable::load("/nonexistent/General.strings").size(), 0u);
}

// Only a regular file of a sane size is read: a FIFO in the table's place would block the first
// text for ever, a huge file would be read whole into memory.
TEST(StringTableTest, WhatIsNotASmallRegularFileIsAnEmptyTable) {
    testsupport::TemporaryFolder folder;
    const auto fifo = folder.path() / "fifo.strings";
    // mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto directory = folder.path() / "directory.strings";
    std::filesystem::create_directory(directory);
    const auto large = folder.path() / "large.strings";
    {
        std::ofstream out(large, std::ios::binary);
        out << "ok = OK\n";
        // The file is kMaxFileBytes plus the eight bytes of its first line, just over the limit,
        // so even that line is not read.
        out << std::string(StringTable::kMaxFileBytes, '#');
    }
    const auto fits = folder.path() / "fits.strings";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded.
    std::ofstream(fits, std::ios::binary) << "ok = OK\n";

    for (const auto& path : {fifo, directory, large}) {
        EXPECT_EQ(StringTable::load(path).size(), 0u) << path.filename();
    }
    EXPECT_EQ(StringTable::load(fits).text("ok"), "OK");
}

// A damaged table keeps every entry that reads; the first line that is not one is named, and the
// program says so once, naming the file, and shows the keys of what it lacks.
TEST(StringTableTest, ADamagedTableIsReportedOnceNamingTheFileAndKeepsWhatReads) {
    testsupport::TempBundle bundle;
    // The third line is cut short and has no '='.
    bundle.write("strings/en/General.strings", "ok = OK\ncancel = Cancel\nprivacy.pol");
    std::vector<std::string> warnings;
    foundation::ScopedReplacement<ui::LogSink> sink(
        ui::logSinkSlot(), [&](std::string_view line) { warnings.emplace_back(line); });
    const auto file = (bundle.path() / "strings/en/General.strings").string();
    // Three lookups in all, yet exactly one warning is expected; the entries before the damaged
    // line still answer.
    EXPECT_EQ(localizedString("ok", "General"), "OK");
    // The damaged line gives no entry, so the key itself comes back.
    EXPECT_EQ(localizedString("privacy.policy", "General"), "privacy.policy");
    EXPECT_EQ(localizedString("cancel", "General"), "Cancel");
    EXPECT_EQ(warnings, std::vector<std::string>{"string table " + file +
                                                 " is damaged: line 3 is not an entry (key = text): "
                                                 "\"privacy.pol\"; the texts it lacks show their keys"});
}

TEST(StringTableTest, SaysWhatIsWrongWithTheFile) {
    testsupport::TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "directory.strings");
    // Each case pairs a path with the problem load must report, where an empty string means a
    // sound file.
    const struct {
        std::string file, problem;
    } cases[] = {
        {folder.write("sound.strings", "# comment\n\nok = OK\r\nempty =\n"), ""},
        {folder.write("key.strings", "ok = OK\n = no key\n"), "is damaged: line 2 has no key: \" = no key\""},
        {folder.write("nul.strings", std::string("ok = O\0K\n", 9)),
         "is damaged: line 1 holds a control character: \"ok = O\\x00K\""},
        {(folder.path() / "missing.strings").string(), "is missing"},
        {(folder.path() / "directory.strings").string(), "is not a regular file"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringTable::load(c.file).problem(), c.problem) << c.file;
}

TEST(PercentTest, OnlyDoublePercentSignsCollapse) {
    EXPECT_EQ(collapsePercentSigns("100%% sure"), "100% sure");
    // Pairs collapse from the left: "%%%%" gives two signs, and in "%%%" the first pair collapses
    // while the last sign stays alone.
    EXPECT_EQ(collapsePercentSigns("%%%%"), "%%");
    EXPECT_EQ(collapsePercentSigns("%%%"), "%%");
    // Format directives are text like any other: a table text is never a format.
    EXPECT_EQ(collapsePercentSigns("%d %s %@ %n"), "%d %s %@ %n");
    EXPECT_EQ(collapsePercentSigns("%"), "%");
}

class LocalizedStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The English table has both keys and the German only one; "100%%" is stored as written
        // and collapsed on lookup.
        bundle_.write("strings/en/General.strings", "are.you.sure = Are you sure?\nrate = 100%% free\n");
        bundle_.write("strings/de/General.strings", "are.you.sure = Bist du sicher?\n");
    }
    testsupport::TempBundle bundle_;
    // The languages slot is restored after each test, so a replace lasts only for that test.
    foundation::ScopedReplacement<std::optional<std::vector<std::string>>> languages_{
        foundation::Locale::preferredLanguagesSlot()};
};

TEST_F(LocalizedStringTest, LooksUpTheKeyAndCollapsesPercentSigns) {
    languages_.replace(std::vector<std::string>{"en-US"});
    EXPECT_EQ(localizedString("are.you.sure", "General"), "Are you sure?");
    EXPECT_EQ(localizedString("rate", "General"), "100% free");
}

TEST_F(LocalizedStringTest, MissingKeyOrTableShowsTheKey) {
    EXPECT_EQ(localizedString("terms.of.use", "General"), "terms.of.use");
    // There is no "Project" table, so the key is shown.
    EXPECT_EQ(localizedString("are.you.sure", "Project"), "are.you.sure");
    // A key shown in place of a text has its percent signs collapsed too.
    EXPECT_EQ(localizedString("50%% off", "General"), "50% off");
}

TEST_F(LocalizedStringTest, UsesTheFirstPreferredLanguageWithATableElseEnglish) {
    // "de-AT" finds the de table, so a region after '-' does not stop the match.
    languages_.replace(std::vector<std::string>{"de-AT", "en"});
    EXPECT_EQ(localizedString("are.you.sure", "General"), "Bist du sicher?");
    // A key the German table lacks is shown as the key, as the toolkit does.
    EXPECT_EQ(localizedString("rate", "General"), "rate");
    languages_.replace(std::vector<std::string>{"fr", "pt-BR"});
    EXPECT_EQ(localizedString("are.you.sure", "General"), "Are you sure?");
    // Names that look like paths do not reach the de folder; English is used.
    languages_.replace(std::vector<std::string>{"../strings/de", ".."});
    EXPECT_EQ(localizedString("are.you.sure", "General"), "Are you sure?");
}

}  // namespace
}  // namespace vistrel
