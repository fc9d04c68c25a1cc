#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Arguments longer than this are no URL the application takes.
inline constexpr std::size_t maxCommandLineURLLength = 4096;
// At most this many URLs are taken from one command line.
inline constexpr std::size_t maxCommandLineURLs = 16;

// Whether `text` is a URL of one of `schemes` (compared without regard to case) that the
// application takes: a scheme, ":" and the rest, with no space or control character, at most
// maxCommandLineURLLength bytes.
bool isApplicationURL(std::string_view text, const std::vector<std::string>& schemes);

// The arguments after the program's name that are URLs of one of `schemes` (isApplicationURL), in
// order. Other arguments are left out with a warning that does not repeat them.
std::vector<std::string> commandLineURLs(int argc, const char* const* argv,
                                         const std::vector<std::string>& schemes);

}  // namespace ui
