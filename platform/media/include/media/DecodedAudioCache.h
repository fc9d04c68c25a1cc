#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "media/DecodedAudio.h"

namespace media {

// Each file is decoded once and its PCM kept for the process; players share it.
class DecodedAudioCache {
public:
    using Decode = std::function<DecodedAudio(const std::filesystem::path&)>;

    static DecodedAudioCache& shared();

    // `decode` turns a file into PCM, throwing AudioError when it cannot.
    explicit DecodedAudioCache(Decode decode);
    DecodedAudioCache();  // decodes with AudioDecoder

    // Decodes the file on first use, blocking the caller meanwhile; throws AudioError when it
    // cannot be decoded (and remembers nothing, so a file that appears later can still be read).
    // Callers that ask for a file while it is being decoded wait for that one decode.
    std::shared_ptr<const DecodedAudio> load(const std::filesystem::path& path);
    // The files decoded and kept (not those still being decoded).
    std::size_t decodedCount() const;

private:
    using Result = std::shared_future<std::shared_ptr<const DecodedAudio>>;

    Decode decode_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const DecodedAudio>> entries_;
    std::map<std::string, Result> decoding_;
};

}  // namespace media
