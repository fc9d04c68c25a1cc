#pragma once

#include <filesystem>

namespace testsupport {

// Writes `seconds` of a mono sine tone as AAC in an MP4 container, like the application's sounds.
void writeToneM4a(const std::filesystem::path& path, double frequency, double seconds, double amplitude);

}  // namespace testsupport
