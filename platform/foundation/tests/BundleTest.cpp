/*
 * Tests how Bundle finds resource files under its folder by name, extension and subfolder. It also
 * covers how Bundle::locateResources picks that folder from the program's folder and an override,
 * and how Bundle::main resolves once and can be replaced. BundleTest gives each test a fresh
 * temporary folder and touch, which makes a one-byte file along with any missing parent folders.
 */
#include "foundation/Bundle.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/ScopedReplacement.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"

namespace foundation {
namespace {

class BundleTest : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;

    void touch(const std::filesystem::path& relative) {
        auto path = folder.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
};

TEST_F(BundleTest, FindsResourcesByNameExtensionAndSubdirectory) {
    touch("resources/click.m4a");
    touch("resources/fonts/Inter-Bold.otf");
    touch("resources/README");
    Bundle bundle(folder / "resources");
    // url joins the name, a dot and the extension, under the subfolder when one is given.
    EXPECT_EQ(bundle.url("click", "m4a"), folder / "resources" / "click.m4a");
    EXPECT_EQ(bundle.url("Inter-Bold", "otf", "fonts"), folder / "resources" / "fonts" / "Inter-Bold.otf");
    // A name that already carries its extension is found with no extension given.
    EXPECT_EQ(bundle.url("Inter-Bold.otf", std::nullopt, "fonts"),
              folder / "resources" / "fonts" / "Inter-Bold.otf");
    EXPECT_EQ(bundle.url("README"), folder / "resources" / "README");
    // An empty extension is the same as none: no trailing dot is added.
    EXPECT_EQ(bundle.url("README", ""), folder / "resources" / "README");
}

TEST_F(BundleTest, MissingResourcesGiveNothing) {
    touch("resources/click.m4a");
    Bundle bundle(folder / "resources");
    EXPECT_EQ(bundle.url("click", "wav"), std::nullopt);
    EXPECT_EQ(bundle.url("click", "m4a", "sounds"), std::nullopt);
    // An empty name finds nothing, even though the bundle folder itself exists.
    EXPECT_EQ(bundle.url("", std::nullopt), std::nullopt);
    EXPECT_EQ(Bundle(folder / "absent").url("click", "m4a"), std::nullopt);
}

TEST_F(BundleTest, NamesCannotReachOutsideTheBundle) {
    touch("secret.txt");
    touch("resources/inner/file.txt");
    Bundle bundle(folder / "resources");
    // Every way out is refused: .. in the name or the subfolder, and an absolute name or
    // subfolder, even one that points back inside the bundle.
    EXPECT_EQ(bundle.url("../secret", "txt"), std::nullopt);
    EXPECT_EQ(bundle.url("secret", "txt", ".."), std::nullopt);
    EXPECT_EQ(bundle.url("secret", "txt", "inner/../.."), std::nullopt);
    EXPECT_EQ(bundle.url((folder / "secret").string(), "txt"), std::nullopt);
    EXPECT_EQ(bundle.url("file", "txt", (folder / "resources" / "inner").string()), std::nullopt);
}

TEST_F(BundleTest, LocatesResourcesBesideTheExecutableThenInTheInstalledShareFolder) {
    std::filesystem::create_directories(folder / "build" / "app");
    std::filesystem::create_directories(folder / "prefix" / "bin");
    std::filesystem::create_directories(folder / "prefix" / "share" / "vistrel");
    touch("build/app/resources/colors.json");

    // A resources folder beside the executable comes first. Under a bin folder the installed
    // share/vistrel folder is used, and an override wins over both.
    EXPECT_EQ(Bundle::locateResources(folder / "build" / "app", std::nullopt),
              folder / "build" / "app" / "resources");
    EXPECT_EQ(Bundle::locateResources(folder / "prefix" / "bin", std::nullopt),
              folder / "prefix" / "share" / "vistrel");
    EXPECT_EQ(Bundle::locateResources(folder / "prefix" / "bin", folder / "elsewhere"), folder / "elsewhere");
    // When nothing is found, the answer is still the resources folder beside the executable, not
    // an empty path.
    EXPECT_EQ(Bundle::locateResources(folder / "nowhere", std::nullopt), folder / "nowhere" / "resources");
}

// Without the program's own folder there is no bundle: never one found from wherever the program was started.
TEST_F(BundleTest, WithoutTheExecutablesFolderNothingIsFoundFromTheCurrentFolder) {
    touch("resources/colors.json");
    touch("colors.json");
    const auto started = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    // An empty or relative program folder gives an empty path. A Bundle on that path finds
    // nothing, though colors.json and resources/colors.json sit in the current folder.
    EXPECT_EQ(Bundle::locateResources({}, std::nullopt), std::filesystem::path());
    EXPECT_EQ(Bundle::locateResources("bin", std::nullopt), std::filesystem::path());
    EXPECT_EQ(Bundle(Bundle::locateResources({}, std::nullopt)).url("colors", "json"), std::nullopt);
    EXPECT_EQ(Bundle(Bundle::locateResources({}, std::nullopt)).url("colors", "json", "resources"),
              std::nullopt);
    // Puts back the starting folder so that later tests run where they began.
    std::filesystem::current_path(started);
}

TEST_F(BundleTest, MainBundleFollowsTheOverrideAndTestsMaySetItsFolder) {
    touch("env/a.txt");
    touch("set/b.txt");
    testsupport::ScopedEnvironment environment;
    environment.set("VISTREL_RESOURCES", (folder / "env").string());
    // With the slot emptied, Bundle::main resolves its folder from VISTREL_RESOURCES.
    ScopedReplacement bundle(Bundle::slot(), std::nullopt);  // resolve afresh, from the override
    EXPECT_EQ(Bundle::main().resourcePath(), folder / "env");
    EXPECT_TRUE(Bundle::main().url("a", "txt"));

    environment.set("VISTREL_RESOURCES", (folder / "changed").string());
    // The override is read only while the slot is empty, so a later change has no effect.
    EXPECT_EQ(Bundle::main().resourcePath(), folder / "env");  // resolved once

    // replace puts the given bundle in the slot, and main uses it from then on.
    bundle.replace(Bundle(folder / "set"));
    EXPECT_TRUE(Bundle::main().url("b", "txt"));
    EXPECT_FALSE(Bundle::main().url("a", "txt"));
}

}  // namespace
}  // namespace foundation
