#include "foundation/ImageList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace foundation {
namespace {

TEST(ImageListTest, ReadsEntriesAndSkipsCommentsAndBlankLines) {
    std::istringstream in("# header\n\nclose-icon 24 24 template\n  amsler-grid 300 300 original\r\n");
    const auto specs = readImageList(in);
    ASSERT_EQ(specs.size(), 2u);
    EXPECT_EQ(specs[0].name, "close-icon");
    EXPECT_TRUE(specs[0].isTemplate);
    EXPECT_EQ(specs[1].name, "amsler-grid");
    EXPECT_EQ(specs[1].width, 300);
    EXPECT_FALSE(specs[1].isTemplate);
}

TEST(ImageListTest, RejectsMalformedLines) {
    for (const char* bad :
         {"close-icon 24 template\n", "close-icon 24 24 tinted\n", "close-icon 0 24 template\n",
          "close-icon 24 24 template extra\n", "close-icon x 24 template\n"}) {
        std::istringstream in(bad);
        EXPECT_THROW(readImageList(in), std::runtime_error) << bad;
    }
}

// The message says where the list goes wrong: a last line without its line break is where a copy
// stopped short; any other bad line is out of form. What the line holds is shown bounded and
// printable.
TEST(ImageListTest, SaysWhereAndHowTheListGoesWrong) {
    const struct {
        std::string list, message;
    } cases[] = {
        {"close-icon 24 24 template\nred-heart-3d 40", "truncated at line 2: \"red-heart-3d 40\""},
        {"close-icon 24 24 template\nred-heart-3d 40\n", "malformed at line 2: \"red-heart-3d 40\""},
        {"# list\n\nred-heart-3d 40 40 shiny\nok 1 1 template\n",
         "malformed at line 3: \"red-heart-3d 40 40 shiny\""},
        {"\x1B[2J 1 1 template x\n", "malformed at line 1: \"\\x1B[2J 1 1 template x\""},
        {std::string(500, 'n') + " 1 1", "truncated at line 1: \"" + std::string(80, 'n') + "\"..."},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.list);
        try {
            readImageList(in);
            ADD_FAILURE() << "read: " << c.list;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace foundation
