// A bundle whose files were edited or damaged: what the program cannot do without stops it with a
// message naming the file and what is wrong; what it can do without is reported once, naming the
// file, and the program goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "TempBundle.h"
#include "foundation/ScopedReplacement.h"
#include "resources/BundleCheck.h"
#include "resources/ColorAsset.h"
#include "resources/FontStyle.h"
#include "resources/ImageAsset.h"
#include "resources/LocalizedStrings.h"
#include "ui/Log.h"
#include "ui/drawing/Image.h"

namespace vistrel {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The toolkit's warnings, kept while it lives.
struct Warnings {
    std::vector<std::string> lines;
    // Each log line is copied into lines, so a test can read the toolkit's warnings afterwards.
    foundation::ScopedReplacement<ui::LogSink> sink{
        ui::logSinkSlot(), [this](std::string_view line) { lines.emplace_back(line); }};
};

// A copy of the build's bundle without its pictures, used as the main bundle while it lives.
class BundleCopy {
public:
    BundleCopy() {
        // Everything but the images folder is copied, so the copy is a full bundle without its
        // pictures.
        for (const auto& entry : fs::directory_iterator(source_)) {
            if (entry.path().filename() == "images") continue;
            // The copy is recursive, so folders such as strings/en come along with their files.
            fs::copy(entry.path(), bundle_.path() / entry.path().filename(), fs::copy_options::recursive);
        }
    }
    std::string folder() const { return bundle_.path().string(); }
    fs::path file(const std::string& name) const { return bundle_.path() / name; }
    void write(const std::string& name, const std::string& contents) const { bundle_.write(name, contents); }
    // Rewrites the file with only its first keep bytes.
    void cut(const std::string& name, std::size_t keep) const {
        write(name, contentsOf(file(name)).substr(0, keep));
    }
    void replaceWithFolder(const std::string& name) const {
        // Removes the file first, then puts an empty folder of the same name in its place.
        fs::remove(file(name));
        fs::create_directory(file(name));
    }

private:
    // The build's bundle, found before any copy takes its place.
    static const fs::path& real() {
        // Static, so the path is fixed at the first call, while the build's bundle is still the
        // main one. Every later copy reads from that path too.
        static const fs::path path = foundation::Bundle::main().resourcePath();
        return path;
    }
    const fs::path source_ = real();  // before bundle_ takes the main bundle's place
    testsupport::TempBundle bundle_;
};

TEST(BundleCheckTest, TheBuildsBundleHasNoFault) {
    BundleCopy bundle;
    // An empty string means no fault stops the program.
    EXPECT_EQ(BundleCheck::fatalFault(), "");
    EXPECT_TRUE(BundleCheck::faults().empty());
}

TEST(BundleCheckTest, AFileTheProgramCannotDoWithoutIsAFatalFaultNamingTheFileAndWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(const BundleCopy&)> damage;
        std::string fault;  // after the bundle folder, where the message names it
    };
    // Each case damages one file the program needs and gives the exact message. {} is replaced by
    // the copy's folder below.
    const Case cases[] = {
        {"links.conf without a setting",
         [](auto& b) { b.write("links.conf", "privacyPolicyURL = https://maker.example/pp/\n"); },
         "Link setting termsOfUseURL is missing from links.conf"},
        {"images.list cut short",
         [](auto& b) { b.write("images.list", "close-icon 24 24 template\nred-heart-3d 4"); },
         "Unable to read the image list: {}/images.list is truncated at line 2: \"red-heart-3d 4\""},
        {"images.list with a line out of form",
         [](auto& b) { b.write("images.list", "close-icon 24 24 template\nred-heart-3d 40 40 shiny\n\n"); },
         "Unable to read the image list: {}/images.list is malformed at line 2: \"red-heart-3d 40 40 shiny\""},
        {"images.list missing", [](auto& b) { fs::remove(b.file("images.list")); },
         "Unable to read the image list: {}/images.list is missing"},
        {"colors.json cut short", [](auto& b) { b.cut("colors.json", 60); },
         "Unable to read the colours: {}/colors.json is truncated at line 4"},
        {"colors.json not JSON",
         [](auto& b) { b.write("colors.json", "{\"ash\": \"#2D3142\",\n  silver: 1}"); },
         "Unable to read the colours: {}/colors.json is not JSON (the error is on line 2)"},
        {"colors.json with a value that is no colour",
         [](auto& b) { b.write("colors.json", R"({"ash": "#2D3142", "silver": "#F2F4F"})"); },
         "Unable to read the colours: {}/colors.json gives \"silver\" the value \"#F2F4F\", which is not a colour "
         "(#RRGGBB or #RRGGBBAA)"},
        {"colors.json a folder", [](auto& b) { b.replaceWithFolder("colors.json"); },
         "Unable to read the colours: {}/colors.json is not a regular file"},
        {"a sound missing", [](auto& b) { fs::remove(b.file("whip_whoosh_low.m4a")); },
         "Could not locate file named whip_whoosh_low.m4a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so one case's damage never carries over to the next.
        BundleCopy bundle;  // a fresh copy for each case
        c.damage(bundle);
        auto fault = c.fault;
        // Only the first {} is replaced. The missing-sound case has none and is compared as it is
        // written.
        if (const auto at = fault.find("{}"); at != std::string::npos) fault.replace(at, 2, bundle.folder());
        EXPECT_EQ(BundleCheck::fatalFault(), fault);
    }
}

TEST(BundleCheckTest, AFileTheProgramCanDoWithoutIsAFaultNamingTheFileAndWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(const BundleCopy&)> damage;
        std::string fault;  // {} stands for the bundle folder
    };
    const Case cases[] = {
        {"a string table of binary bytes",
         [](auto& b) {
             // The literal is split after \x7F because a hex escape would otherwise take the
             // letters E and F as more hex digits. The count of 16 covers the whole text.
             b.write("strings/en/General.strings", std::string("ok = OK\n\x7F"
                                                               "ELF\x02\x01\x01\n",
                                                               16));
         },
         "string table {}/strings/en/General.strings is damaged: line 2 holds a control character: "
         "\"\\x7FELF\\x02\\x01\\x01\"; the texts it lacks show their keys"},
        {"a string table cut in a key", [](auto& b) { b.cut("strings/en/Project.strings", 226); },
         "string table {}/strings/en/Project.strings is damaged: line 3 is not an entry (key = text): "
         "\"test.di\"; the texts it lacks show their keys"},
        {"a string table missing", [](auto& b) { fs::remove(b.file("strings/en/General.strings")); },
         "string table {}/strings/en/General.strings is missing; the texts it lacks show their keys"},
        {"a font that is not one", [](auto& b) { b.write("Inter-Bold.otf", "<html>Not found</html>"); },
         "font {}/Inter-Bold.otf is not a font file; the face Inter-Bold is taken from the system, where it has "
         "one"},
        {"a font cut short", [](auto& b) { b.cut("Inter-Thin.otf", 4000); },
         "font {}/Inter-Thin.otf is truncated: its table"},
        {"a font missing", [](auto& b) { fs::remove(b.file("Inter-Black.otf")); },
         "font {}/Inter-Black.otf is missing; the face Inter-Black is taken from the system, where it has one"},
        {"a sound cut short", [](auto& b) { b.cut("click.m4a", 1000); },
         "sound {}/click.m4a is truncated: its box"},
        {"a sound that is not MPEG-4", [](auto& b) { b.write("whip_whoosh_high.m4a", "RIFF....WAVEfmt "); },
         "sound {}/whip_whoosh_high.m4a is not an MPEG-4 audio file; it will not play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BundleCopy bundle;
        c.damage(bundle);
        auto fault = c.fault;
        // Every case in this list holds {}, so find always succeeds here.
        fault.replace(fault.find("{}"), 2, bundle.folder());
        EXPECT_EQ(BundleCheck::fatalFault(), "") << "the program goes on";
        const auto faults = BundleCheck::faults();
        ASSERT_EQ(faults.size(), 1u);
        // Only the start is compared, since some messages go on past what the case gives, as the
        // truncated font and sound ones do.
        EXPECT_EQ(faults[0].message.substr(0, fault.size()), fault);
    }
}

}  // namespace
}  // namespace vistrel
