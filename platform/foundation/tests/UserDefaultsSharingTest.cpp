// Two processes sharing one preferences file, as a second Vistrel, a settings-sync tool or a person
// editing the file share it with the program: each runs user_defaults_peer (test-peer/), a process
// of its own, so what one process holds in memory is not what the other sees.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/UserDefaults.h"
#include "testsupport/TemporaryFolder.h"

// Runs two user_defaults_peer processes against one preferences file and checks the file once both
// have exited, because a store in this process cannot show what another process holds in memory.
// Peer starts the program found beside the test binary, with its standard input and output on
// pipes. Tests talk to a peer line by line with writeLine and readLine, and collect its exit
// status with wait. The parameterized test starts both peers, each told its own name and the
// other's. It waits for both, then requires every numbered key of each peer in the one JSON object
// left behind, and no damaged copy. The second test damages the file between two writes of a
// single peer and checks what survives.
extern char** environ;

namespace foundation {
namespace {

using ::testing::Optional;

// A running user_defaults_peer, its standard input and output on pipes; killed if the test ends
// before it does.
class Peer {
public:
    // args is taken by value because argv points into its strings, which must stay alive until
    // posix_spawn has used them. The program's path is put first so the child sees it as argv[0].
    explicit Peer(std::vector<std::string> args) {
        const auto program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "user_defaults_peer";
        args.insert(args.begin(), program.string());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int input[2];
        int output[2];
        // Both pipes close on exec, so a peer spawned later does not inherit this one's ends and
        // hold them open. If either pipe fails, the object is left unstarted, with pid_ at -1.
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The dup2 copies onto descriptors 0 and 1 do not carry the close-on-exec flag, so only
        // these two pipe ends reach the child.
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        // pid_ is reset to -1 on failure, so started() answers false and the destructor sends no
        // signal.
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        // The parent's copies of the child's ends were closed just above. So the child's exit
        // gives end of file to readLine, and closing input_ gives end of file to the child.
        input_ = ::fdopen(input[1], "w");
        output_ = ::fdopen(output[0], "r");
    }
    // A peer that is still running is killed and reaped, so no child outlives the test. After
    // wait(), pid_ is -1 and this step is skipped.
    ~Peer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (input_) std::fclose(input_);
        if (output_) std::fclose(output_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool started() const { return pid_ > 0 && input_ && output_; }

    // Returns an empty string at end of file or on a read error. A line longer than 255 characters
    // comes back in pieces over several calls.
    std::string readLine() {
        char line[256];
        if (!std::fgets(line, sizeof line, output_)) return {};
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    void writeLine(const std::string& line) {
        // Flushed at once, because the peer may be blocked waiting for exactly this line.
        std::fputs((line + "\n").c_str(), input_);
        std::fflush(input_);
    }
    // The exit status; -1 when the peer did not exit of itself.
    int wait() {
        int status = 0;
        // std::exchange clears pid_ before waiting, so the destructor neither kills nor waits for
        // this child again, even when waitpid fails here.
        if (::waitpid(std::exchange(pid_, -1), &status, 0) < 0 || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

private:
    pid_t pid_ = -1;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
};

class UserDefaultsSharingTest : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;
    std::filesystem::path file = folder / "user-defaults.json";

    std::string contents(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The file as one whole JSON object: a torn or half-written file fails here.
    nlohmann::json object() const {
        // With exceptions off, text that is not valid JSON parses to a discarded value. That value
        // is not an object, so the expectation fails and prints the file.
        auto parsed = nlohmann::json::parse(contents(file), nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << contents(file);
        return parsed;
    }
    // For who "A" and 3 rounds, keys "A 1", "A 2" and "A 3" must hold 1, 2 and 3, and key "A" must
    // hold 3, the last round. value() gives 0 for a missing key, and 0 never equals a round.
    void expectEveryChange(const nlohmann::json& object, const std::string& who, int rounds) {
        for (int round = 1; round <= rounds; ++round) {
            const auto key = who + " " + std::to_string(round);
            EXPECT_EQ(object.value(key, 0), round) << key << " is lost";
        }
        EXPECT_EQ(object.value(who, 0), rounds);
    }
};

struct Sharing {
    const char* name;
    std::vector<std::string> first;
    std::vector<std::string> second;
    int rounds;
};

// Lets gtest print the case's name instead of the raw bytes of the struct.
void PrintTo(const Sharing& sharing, std::ostream* out) {
    *out << sharing.name;
}

class UserDefaultsSharingModesTest : public UserDefaultsSharingTest,
                                     public ::testing::WithParamInterface<Sharing> {};

TEST_P(UserDefaultsSharingModesTest, EveryChangeOfEachEndsUpInTheFileAndIsSeenByTheOther) {
    const Sharing& sharing = GetParam();
    // Each peer gets the file, its own name, then the other's name, followed by the mode arguments
    // of the case.
    std::vector<std::string> first{file.string(), "A", "B"};
    first.insert(first.end(), sharing.first.begin(), sharing.first.end());
    std::vector<std::string> second{file.string(), "B", "A"};
    second.insert(second.end(), sharing.second.begin(), sharing.second.end());
    // Both peers are started before either is waited for, so the two run at the same time.
    Peer a(first);
    Peer b(second);
    ASSERT_TRUE(a.started() && b.started());
    EXPECT_EQ(a.wait(), 0) << "A saw every change of B";
    EXPECT_EQ(b.wait(), 0) << "B saw every change of A";

    const auto written = object();
    expectEveryChange(written, "A", sharing.rounds);
    expectEveryChange(written, "B", sharing.rounds);
    EXPECT_FALSE(std::filesystem::exists(folder / "user-defaults.json.damaged")) << "nothing was ever torn";
}

// The lambda names each instance after its name field, giving test names that end in /in_turn and
// /at_once.
INSTANTIATE_TEST_SUITE_P(
    TwoProcesses, UserDefaultsSharingModesTest,
    ::testing::Values(Sharing{"in_turn", {"turns", "40", "lead"}, {"turns", "40", "follow"}, 40},
                      Sharing{"at_once", {"together", "100"}, {"together", "100"}, 100}),
    [](const ::testing::TestParamInfo<Sharing>& info) { return std::string(info.param.name); });

TEST_F(UserDefaultsSharingTest, AFileDamagedBetweenTwoWritesIsKeptAsideAndItsReadableEntriesKept) {
    // This store writes "mine" before the peer starts, so the value is already on disk and is no
    // longer a pending change of this process. The file's "edited" later wins over it.
    UserDefaults mine(file);
    mine.setString("mine", "before");
    Peer peer({file.string(), "P", "mine", "pause"});
    ASSERT_TRUE(peer.started());
    // The peer prints "written" after its first write and then waits for "go". That pause lets the
    // test damage the file between the peer's two writes.
    ASSERT_EQ(peer.readLine(), "written");
    EXPECT_THAT(mine.getInteger("P before"), Optional(1)) << "seen by this process";

    // Cut short in the middle of a value, as by a program that writes the file in place.
    const std::string damaged = R"({"mine": "edited", "P before": 1, "tool": 7, "bad": yes, "cut": tr)";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    peer.writeLine("go");
    ASSERT_EQ(peer.wait(), 0);

    EXPECT_EQ(contents(folder / "user-defaults.json.damaged"), damaged) << "the damaged file is kept aside";
    const auto written = object();
    EXPECT_EQ(written.value("tool", 0), 7) << "a readable entry of the damaged file";
    EXPECT_EQ(written.value("mine", ""), "edited");
    EXPECT_EQ(written.value("P before", 0), 1);
    EXPECT_EQ(written.value("P after", 0), 1);
    // "bad" has an unreadable value and "cut" ends mid-value, so neither survives, while the
    // entries around them do.
    EXPECT_FALSE(written.contains("bad"));
    EXPECT_FALSE(written.contains("cut"));

    EXPECT_THAT(mine.getInteger("P after"), Optional(1)) << "seen by this process";
    EXPECT_THAT(mine.getInteger("tool"), Optional(7));
    mine.setBool("mine again", true);
    // The peer's write after the damage already left a whole file. So this write finds nothing to
    // set aside, and no second copy appears.
    EXPECT_EQ(object().value("P after", 0), 1) << "not lost at this process's next write";
    EXPECT_FALSE(std::filesystem::exists(folder / "user-defaults.json.damaged-2"));
}

}  // namespace
}  // namespace foundation
