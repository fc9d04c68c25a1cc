/*
 * Picks, in order, the command-line arguments that look like URLs of the declared schemes. It caps
 * their length and their count and warns about each argument it drops.
 */
#include "hosts/CommandLineURLs.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "ui/Log.h"

namespace ui {
namespace {

// Folds ASCII letters only.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameScheme(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Space, control bytes and DEL are refused; bytes of 0x80 and above pass.
bool isURLCharacter(unsigned char c) {
    return c > 0x20 && c != 0x7F;
}

}  // namespace

bool isApplicationURL(std::string_view argument, const std::vector<std::string>& schemes) {
    if (argument.size() > maxCommandLineURLLength) return false;
    auto colon = argument.find(':');
    // A colon at 0 means an empty scheme; for "myapp:x" the colon is at 5 and the scheme is
    // "myapp".
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::all_of(argument.begin(), argument.end(), [](char c) { return isURLCharacter(c); }))
        return false;
    auto scheme = argument.substr(0, colon);
    return std::any_of(schemes.begin(), schemes.end(),
                       [&](const std::string& declared) { return sameScheme(scheme, declared); });
}

std::vector<std::string> commandLineURLs(int argc, const char* const* argv,
                                         const std::vector<std::string>& schemes) {
    std::vector<std::string> urls;
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        // Read no further than the longest URL taken (plus one to tell it is longer).
        std::string_view argument(argv[i], strnlen(argv[i], maxCommandLineURLLength + 1));
        if (!isApplicationURL(argument, schemes)) {
            logWarning("ignoring command-line argument " + std::to_string(i) +
                       ": not a URL this application opens");
        } else if (urls.size() == maxCommandLineURLs) {
            logWarning("ignoring command-line argument " + std::to_string(i) + ": too many URLs");
        } else {
            urls.emplace_back(argument);
        }
    }
    return urls;
}

}  // namespace ui
