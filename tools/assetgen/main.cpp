// assetgen: draws every picture of the image list into a folder, at one pixel scale.
//   assetgen --list images.list --fonts <folder with Inter-*.otf> --out <folder> [--scale 3]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include "assetgen/Renderer.h"
#include "foundation/ImageList.h"

// Options are read as key and value pairs, so the loop stops before a last key that has no value
// after it.
int main(int argc, char** argv) {
    std::string list, fonts, out;
    double scale = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view key = argv[i];
        if (key == "--list")
            list = argv[i + 1];
        else if (key == "--fonts")
            fonts = argv[i + 1];
        else if (key == "--out")
            out = argv[i + 1];
        else if (key == "--scale")
            scale = std::strtod(argv[i + 1], nullptr);
        else {
            std::fprintf(stderr, "assetgen: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // Written as !(scale > 0) rather than scale <= 0 so that a NaN scale is rejected too. Bad
    // usage exits with 2, and a failed run exits with 1.
    if (list.empty() || fonts.empty() || out.empty() || !(scale > 0)) {
        std::fprintf(stderr, "usage: assetgen --list FILE --fonts DIR --out DIR [--scale N]\n");
        return 2;
    }
    try {
        std::ifstream in(list);
        if (!in) throw std::runtime_error("cannot read " + list);
        // The lambda is called at once so that specs can stay const, and it puts the list's path
        // in front of any parse error message.
        const auto specs = [&] {
            try {
                return foundation::readImageList(in);
            } catch (const std::runtime_error& e) {
                throw std::runtime_error(list + " is " + e.what());
            }
        }();
        // The output folder is created before any picture is drawn, and an existing folder is
        // accepted.
        std::filesystem::create_directories(out);
        const assetgen::Renderer renderer(fonts, scale);
        // Entries are rendered in list order, and the first one that throws ends the run, so later
        // pictures are not written.
        for (const auto& entry : specs) renderer.render(entry, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
