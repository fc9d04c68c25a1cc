#include "media/DecodedAudioCache.h"

#include "media/AudioDecoder.h"

namespace media {

DecodedAudioCache& DecodedAudioCache::shared() {
    static DecodedAudioCache cache;
    return cache;
}

std::shared_ptr<const DecodedAudio> DecodedAudioCache::load(const std::filesystem::path& path) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(path, error);
    std::string key = error ? path.string() : canonical.string();
    {
        std::lock_guard lock(mutex_);
        if (auto found = entries_.find(key); found != entries_.end()) return found->second;
    }
    // Decoding runs outside the lock; two first calls for one file may both decode, and the first
    // stored result wins, so every player still shares one copy.
    auto decoded = std::make_shared<const DecodedAudio>(AudioDecoder::decodeFile(path));
    std::lock_guard lock(mutex_);
    return entries_.emplace(key, std::move(decoded)).first->second;
}

std::size_t DecodedAudioCache::decodedCount() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace media
