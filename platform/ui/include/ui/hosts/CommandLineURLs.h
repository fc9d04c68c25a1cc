#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

// Arguments longer than this are no URL the application takes.
inline constexpr std::size_t maxCommandLineURLLength = 4096;
// At most this many URLs are taken from one command line.
inline constexpr std::size_t maxCommandLineURLs = 16;

// The arguments after the program's name that are URLs of one of `schemes` (compared without
// regard to case), in order: a scheme, ":" and the rest, with no space or control character. Other
// arguments are left out with a warning that does not repeat them.
std::vector<std::string> commandLineURLs(int argc, const char* const* argv,
                                         const std::vector<std::string>& schemes);

}  // namespace ui
