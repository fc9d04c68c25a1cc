#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "media/AudioError.h"
#include "media/DecodedAudioPipe.h"

namespace media {
namespace {

using Clock = std::chrono::steady_clock;

// A pipe whose writing end is closed once the test has written what it wants the reader to see.
class Pipe {
public:
    Pipe() { EXPECT_EQ(::pipe(ends_), 0); }
    ~Pipe() {
        closeWriter();
        ::close(ends_[0]);
    }
    int reader() const { return ends_[0]; }
    int writer() const { return ends_[1]; }
    void write(const std::string& bytes) {
        ASSERT_EQ(::write(ends_[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    void closeWriter() {
        if (ends_[1] >= 0) ::close(ends_[1]);
        ends_[1] = -1;
    }
    DecodedAudio receive() {
        closeWriter();
        return DecodedAudioPipe::receive(reader(), Clock::now() + std::chrono::seconds(10));
    }

private:
    int ends_[2] = {-1, -1};
};

std::string header(char kind, std::uint64_t count, const char* magic = "vistrel") {
    std::string bytes(magic, 7);
    bytes += kind;
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    return bytes;
}

std::string messageOf(Pipe& pipe) {
    try {
        pipe.receive();
    } catch (const AudioError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(DecodedAudioPipe, CarriesTheSamplesOrTheReason) {
    DecodedAudio sent;
    for (int i = 0; i < 3000; ++i) sent.samples.push_back(static_cast<std::int16_t>(i * 7 - 9000));
    Pipe audio;
    ASSERT_TRUE(DecodedAudioPipe::sendAudio(audio.writer(), sent));
    EXPECT_EQ(audio.receive().samples, sent.samples);

    Pipe failure;
    ASSERT_TRUE(DecodedAudioPipe::sendFailure(failure.writer(), "no audio stream"));
    EXPECT_EQ(messageOf(failure), "no audio stream");
}

// What comes back on the pipe is trusted no further than it checks out: every one of these is an
// error, and none makes the reader allocate what the header claims before checking it.
TEST(DecodedAudioPipe, RefusesAStreamThatIsNotWhatItShouldBe) {
    const std::uint64_t tooLong = DecodedAudioPipe::kMaximumFrames + 1;
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"nothing", "", "the decoder ended without an answer"},
        {"half a header", header('A', 1).substr(0, 9), "the decoder ended without an answer"},
        {"another magic", header('A', 0, "vistrex"), "the decoder's answer is not one it gives"},
        {"another kind", header('Z', 0), "the decoder's answer is not one it gives"},
        {"an endless sound", header('A', tooLong), "the sound is longer than ten minutes"},
        {"a sound cut short", header('A', 2) + std::string(6, '\0'), "the decoded sound is cut short"},
        {"more than it said", header('A', 1) + std::string(5, '\0'), "the decoder sent more than it said"},
        {"a reason cut short", header('F', 10) + "no", "the decoder's reason is cut short"},
        {"a huge reason", header('F', DecodedAudioPipe::kMaximumReason + 1),
         "the decoder's reason is too long"},
    };
    for (const auto& c : cases) {
        Pipe pipe;
        pipe.write(c.bytes);
        EXPECT_EQ(messageOf(pipe), c.message) << c.what;
    }
}

TEST(DecodedAudioPipe, AWriterThatNeverFinishesRunsOutOfTime) {
    Pipe pipe;
    pipe.write(header('A', 4));
    // The writing end stays open: without the deadline the reader would wait for ever.
    EXPECT_THROW(DecodedAudioPipe::receive(pipe.reader(), Clock::now()), AudioError);
}

TEST(DecodedAudioPipe, ALongReasonIsCutToItsLimit) {
    Pipe pipe;
    ASSERT_TRUE(DecodedAudioPipe::sendFailure(pipe.writer(), std::string(5000, 'x')));
    EXPECT_EQ(messageOf(pipe), std::string(DecodedAudioPipe::kMaximumReason, 'x'));
}

}  // namespace
}  // namespace media
