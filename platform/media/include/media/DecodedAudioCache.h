#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "media/DecodedAudio.h"

namespace media {

// Each file is decoded once and its PCM kept for the process; players share it.
class DecodedAudioCache {
public:
    static DecodedAudioCache& shared();

    // Decodes the file on first use; throws AudioError when it cannot be decoded (and remembers
    // nothing, so a file that appears later can still be read).
    std::shared_ptr<const DecodedAudio> load(const std::filesystem::path& path);
    std::size_t decodedCount() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const DecodedAudio>> entries_;
};

}  // namespace media
