#include "foundation/ImageList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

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

}  // namespace
}  // namespace foundation
