#pragma once

#include <filesystem>
#include <string>

namespace vistrel {

// Says once per file and process what is wrong with a file of the bundle that the application can
// do without (a string table, a font, a sound), through the toolkit's warnings: standard error,
// where whoever installed the program can read which file to mend.
void reportResourceFault(const std::filesystem::path& file, const std::string& message);

// What is wrong with a font file (OpenType or TrueType, or a collection of them) or a sound file
// (MPEG-4 audio), in words that follow its path ("is not a font file", "is truncated: ..."); empty
// when its structure is sound. Only the layout of the file is checked, not what it draws or plays.
std::string fontFileFault(const std::filesystem::path& file);
std::string soundFileFault(const std::filesystem::path& file);

}  // namespace vistrel
