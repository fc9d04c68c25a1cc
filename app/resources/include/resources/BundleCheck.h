#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vistrel {

// The launch's look at the application's bundle before its window opens. An installation whose
// files were edited or damaged stops there, with one message naming the file and what is wrong,
// rather than when a screen first needs the file; what the application can do without is reported
// and left out.
class BundleCheck {
public:
    struct Fault {
        std::filesystem::path file;
        std::string message;
    };

    // Of the main bundle, the first fault of a file the application cannot do without: the link
    // settings, the image list, the colours, a sound file that is missing. Empty when there is none.
    static std::string fatalFault();
    // Of the main bundle, the faults of the files it can do without: the string tables, the fonts
    // (the system may have the faces), the sound files (a sound that does not play).
    static std::vector<Fault> faults();
    // Reports each of faults() once on standard error, then stops the program with fatalFault()
    // when there is one.
    static void atLaunch();
};

}  // namespace vistrel
