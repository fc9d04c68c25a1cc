/*
 * Decodes each file once and shares the result. load returns a finished entry at once, makes a
 * second caller for a key that is being decoded wait on a shared future, and otherwise decodes
 * outside the lock. Failures are not kept, so the next load of that file tries again.
 */
#include "media/DecodedAudioCache.h"

#include <exception>

#include "media/AudioDecoder.h"

namespace media {

DecodedAudioCache& DecodedAudioCache::shared() {
    static DecodedAudioCache cache;
    return cache;
}

DecodedAudioCache::DecodedAudioCache(Decode decode) : decode_(std::move(decode)) {}

DecodedAudioCache::DecodedAudioCache() : DecodedAudioCache(&AudioDecoder::decodeFile) {}

std::shared_ptr<const DecodedAudio> DecodedAudioCache::load(const std::filesystem::path& path) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(path, error);
    // If canonicalisation fails, the plain path text is the key, and two spellings of one file may
    // then decode twice.
    std::string key = error ? path.string() : canonical.string();

    std::promise<std::shared_ptr<const DecodedAudio>> promise;
    {
        std::unique_lock lock(mutex_);
        if (auto found = entries_.find(key); found != entries_.end()) return found->second;
        if (auto found = decoding_.find(key); found != decoding_.end()) {
            Result pending = found->second;
            lock.unlock();
            return pending.get();  // the decoder's result, or its AudioError
        }
        // Registered before the lock drops, so a caller arriving during decoding waits on this
        // future instead of starting a second decoder.
        decoding_.emplace(key, promise.get_future().share());
    }
    // Decoding runs outside the lock, so that other files can be looked up and decoded meanwhile.
    try {
        auto decoded = std::make_shared<const DecodedAudio>(decode_(path));
        {
            std::lock_guard lock(mutex_);
            entries_.emplace(key, decoded);
            decoding_.erase(key);
        }
        promise.set_value(decoded);
        return decoded;
    } catch (...) {
        {
            std::lock_guard lock(mutex_);
            // Erased before the exception is stored: a later load starts afresh, while waiters
            // already holding the future get this same error.
            decoding_.erase(key);
        }
        promise.set_exception(std::current_exception());
        throw;
    }
}

std::size_t DecodedAudioCache::decodedCount() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace media
