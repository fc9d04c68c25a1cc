/*
 * Decodes a sound file by running a separate decoder program and reading its answer from a pipe.
 * decodeFile checks the file's status and size, then finds the program once per process, either
 * beside the executable or under a libexec folder next to it. It then runs the program through
 * DecoderRun, which spawns it with the file as its only argument and collects the answer within a
 * deadline. Any AudioError from the run is rethrown with the file's path in front.
 */
#include "media/AudioDecoder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "foundation/Bundle.h"
#include "media/AudioError.h"
#include "media/DecodedAudioPipe.h"

extern char** environ;

namespace media {
namespace {

// How long result() lets DecodedAudioPipe::receive wait for the whole answer, counted from the
// moment result() is called.
constexpr auto kPatience = std::chrono::seconds(10);

// Needs both a regular file and execute permission for this process, so a directory with the x bit
// does not count.
bool isExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// One run of the decoder program, its standard output on a pipe.
class DecoderRun {
public:
    // O_CLOEXEC keeps both pipe ends out of other children; the decoder gets the write end only
    // through the dup2 onto its standard output. Standard input is /dev/null, so the decoder never
    // reads the terminal.
    DecoderRun(const std::filesystem::path& program, const std::filesystem::path& file) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw AudioError(std::string("no pipe: ") + std::strerror(errno));
        readEnd_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        // Nothing else of this process (its display connection, its files) reaches the decoder.
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        std::string programText = program.string(), fileText = file.string();
        char* argv[] = {programText.data(), fileText.data(), nullptr};
        int status = posix_spawn(&pid_, programText.c_str(), &actions, nullptr, argv, environ);
        // The parent closes its own write end right after this, so the read end reaches end of
        // stream once the decoder exits.
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        // posix_spawn returns the error number itself rather than setting errno, hence
        // strerror(status).
        if (status != 0) {
            pid_ = -1;
            ::close(readEnd_);
            throw AudioError(std::string("the decoder did not start: ") + std::strerror(status));
        }
    }
    ~DecoderRun() {
        if (readEnd_ >= 0) ::close(readEnd_);
        // A decoder that is still running after its answer was refused is not waited for.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitFor();
        }
    }
    DecoderRun(const DecoderRun&) = delete;
    DecoderRun& operator=(const DecoderRun&) = delete;

    // The whole answer is read before the child is reaped, so a decoder blocked on a full pipe is
    // never waited on. A well-formed answer still fails if the exit status is not zero.
    DecodedAudio result() {
        auto audio = DecodedAudioPipe::receive(readEnd_, std::chrono::steady_clock::now() + kPatience);
        ::close(readEnd_);
        readEnd_ = -1;
        int status = waitFor();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw AudioError("the decoder failed");
        return audio;
    }

private:
    // Retries waitpid after EINTR. pid_ is cleared so the destructor does not kill or reap this
    // child again.
    int waitFor() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

    pid_t pid_ = -1;
    int readEnd_ = -1;
};

}  // namespace

// A relative folder gives an empty path, never one resolved against the current directory.
std::filesystem::path AudioDecoder::locateDecoder(const std::filesystem::path& executableFolder) {
    if (!executableFolder.is_absolute()) return {};
    for (auto candidate :
         {executableFolder / decoderName,
          (executableFolder / ".." / "libexec" / "vistrel" / decoderName).lexically_normal()})
        if (isExecutableFile(candidate)) return candidate;
    return {};
}

void AudioDecoder::checkFile(const std::filesystem::path& path) {
    const std::string what = "cannot decode " + path.string() + ": ";
    // Only the file's status: nothing is opened, so a FIFO or device in its place cannot block.
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    if (!std::filesystem::is_regular_file(status)) throw AudioError(what + "not a file");
    // file_size is only asked after the status showed a regular file; a file removed in between is
    // reported through error.
    auto size = std::filesystem::file_size(path, error);
    if (error) throw AudioError(what + error.message());
    if (size > kMaximumFileBytes) throw AudioError(what + "larger than any sound");
}

DecodedAudio AudioDecoder::decodeFile(const std::filesystem::path& path) {
    const std::string what = "cannot decode " + path.string() + ": ";
    checkFile(path);
    // Located on the first call only, and an empty result is kept too, so a decoder installed
    // later is found only after a restart.
    static const std::filesystem::path program = locateDecoder(foundation::Bundle::executableFolder());
    if (program.empty())
        throw AudioError(what + "the decoder " + decoderName + " is not installed with the program");
    try {
        // The temporary DecoderRun is destroyed at the end of this statement, which kills and
        // reaps the child if result() threw before reaping it.
        return DecoderRun(program, path).result();
    } catch (const AudioError& failure) {
        throw AudioError(what + failure.what());
    }
}

}  // namespace media
