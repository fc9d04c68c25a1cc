// The live opener's hand-off, in a program of its own (ui_open_urls) on a desktop the test makes: stub
// programs first and alone on PATH that record the arguments they get, and GIO's applications and defaults
// from temporary XDG folders. GIO reads those once per process, hence the separate program.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Bundle.h"
#include "hosts/DesktopURLOpener.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"

// Passed to posix_spawn in run(), so the child starts with this process's environment as run() has
// just changed it.
extern char** environ;

namespace ui {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
// One run of a stub: the arguments after its name.
using Call = std::vector<std::string>;

// Reads a file's lines; a file that does not exist yet gives an empty list, as it does for a stub
// that was never run.
Lines linesOf(const fs::path& file) {
    std::ifstream in(file);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Outcome {
    // Stays -1 when the program could not be started or did not exit normally.
    int status = -1;
    Lines out;
    Lines err;
};

class LiveURLOpener : public ::testing::Test {
protected:
    void SetUp() override {
        // Each fixture gets fresh folders inside its own temporary folder.
        for (auto folder : {bin, applications, config, records}) fs::create_directories(folder);
    }

    // A program on PATH that records each run's arguments, one to a line, and ends with `status`.
    void installStub(const std::string& name, int status = 0) {
        // The script appends one block per run to records/<name>: 'call' with the argument count,
        // one 'arg' line per argument, then 'end', so calls() can tell a finished run from one
        // still being written.
        auto file = bin / name;
        std::ofstream(file) << "#!/bin/sh\n"
                               "{\n"
                               "  printf 'call %s\\n' \"$#\"\n"
                               "  for argument in \"$@\"; do printf 'arg %s\\n' \"$argument\"; done\n"
                               "  printf 'end\\n'\n"
                               "} >> '"
                            << (records / name).string() << "'\nexit " << status << "\n";
        // Owner read, write and execute; without execute the stub could not be started from PATH.
        fs::permissions(file, fs::perms::owner_all);
    }
    // The desktop's default application for `scheme`: a desktop entry whose Exec starts `program`.
    void installHandler(const std::string& scheme, const std::string& program) {
        // Worked: the scheme https gives vistrel-test-https.desktop; %u in Exec is where the
        // desktop puts the one URL being opened.
        std::string id = "vistrel-test-" + scheme + ".desktop";
        std::ofstream(applications / id)
            << "[Desktop Entry]\nType=Application\nName=" << program << "\nExec=" << program
            << " %u\nMimeType=x-scheme-handler/" << scheme << ";\nNoDisplay=true\n";
        // Kept here and written into mimeapps.list by run(), which makes this entry the scheme's
        // default.
        defaults_[scheme] = id;
    }

    // ui_open_urls with `arguments`, on this desktop only.
    Outcome run(const std::vector<std::string>& arguments) {
        // Rewritten before every run so it holds every handler installed so far, and closed before
        // the spawn so the child reads the whole file.
        std::ofstream list(config / "mimeapps.list");
        list << "[Default Applications]\n";
        for (auto& [scheme, id] : defaults_) list << "x-scheme-handler/" << scheme << "=" << id << "\n";
        list.close();

        testsupport::ScopedEnvironment environment;
        // PATH holds only the stub folder, and HOME and the XDG folders all point inside the
        // test's folder, so the child finds the stubs and these desktop entries.
        environment.set("PATH", bin.string());
        environment.set("HOME", folder.path().string());
        environment.set("XDG_DATA_HOME", (folder / "data").string());
        environment.set("XDG_DATA_DIRS", (folder / "data").string());
        environment.set("XDG_CONFIG_HOME", config.string());
        environment.set("XDG_CONFIG_DIRS", config.string());
        environment.set("XDG_CACHE_HOME", (folder / "cache").string());
        // Unset so that no display, session bus, browser variable or desktop name from the outer
        // session can steer the opener.
        for (auto name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "BROWSER",
                          "XDG_CURRENT_DESKTOP", "GIO_LAUNCH_DESKTOP"})
            environment.set(name, std::nullopt);

        // The helper program is looked for next to the test executable.
        std::string program = (foundation::Bundle::executableFolder() / "ui_open_urls").string();
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // posix_spawn takes mutable char pointers; words keeps the strings alive until the spawn.
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        auto out = folder / "out", err = folder / "err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output and error go to files, truncated on each run, which linesOf
        // then reads.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        Outcome result;
        // posix_spawn returns an error number; on failure the outcome keeps status -1 and no
        // lines.
        if (spawned != 0) {
            ADD_FAILURE() << "could not start " << program;
            return result;
        }
        int status = 0;
        // Retries the wait while a signal interrupts it.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal reports -1.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = linesOf(out);
        result.err = linesOf(err);
        return result;
    }

    // The finished runs of a stub so far.
    std::vector<Call> calls(const std::string& stub) const {
        std::vector<Call> found;
        std::optional<Call> current;
        std::size_t declared = 0;
        // Lines before the first 'call' are ignored, a block without its 'end' is not counted, and
        // a fresh 'call' drops any unfinished block.
        for (const auto& line : linesOf(records / stub)) {
            // rfind from position 0 can only match at the start, which makes this a prefix test.
            if (line.rfind("call ", 0) == 0) {
                current = Call{};
                // Worked: 'call 2' sets declared to 2, and the 'end' check then expects exactly
                // two 'arg' lines.
                declared = std::stoul(line.substr(5));
            } else if (line.rfind("arg ", 0) == 0 && current) {
                current->push_back(line.substr(4));
            } else if (line == "end" && current) {
                EXPECT_EQ(current->size(), declared) << stub << " counted its arguments otherwise";
                found.push_back(*current);
                current.reset();
            }
        }
        return found;
    }
    // A handler started by GIO runs on its own, after the program that started it may have ended: its
    // record is awaited, for a generous while.
    std::vector<Call> awaitCalls(const std::string& stub, std::size_t count) const {
        // Polls every 10 ms for up to 20 seconds and returns as soon as count runs are recorded;
        // at the deadline it returns whatever it has.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto found = calls(stub);
        while (found.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            found = calls(stub);
        }
        return found;
    }

    testsupport::TemporaryFolder folder;
    // These folders all live in the temporary folder, so each test's desktop starts empty.
    const fs::path bin = folder / "bin";
    const fs::path applications = folder / "data" / "applications";
    const fs::path config = folder / "config";
    const fs::path records = folder / "records";
    // A link a shell would take apart: quotes, separators, substitutions that would leave files behind.
    const std::string hostileLink =
        "https://vistrel.example/pp/?a='1'&b=\"2\";:>" + (folder / "semicolon").string() + ";$(:>" +
        (folder / "substitution").string() + ")`:>" + (folder / "backquote").string() + "`|x\\y#%20z";
    // The name of the program the opener falls back to, so that a stub of that name can take its
    // place.
    const std::string opener = DesktopURLOpener::desktopOpener;

    void expectNoShellRan() const {
        // Each marker file can only appear if a shell ran one of the link's embedded commands.
        for (auto marker : {"semicolon", "substitution", "backquote"})
            EXPECT_FALSE(fs::exists(folder / marker)) << "a shell read the link: " << marker;
    }

private:
    // Maps a scheme to its desktop entry id; run() writes these as the defaults.
    std::map<std::string, std::string> defaults_;
};

TEST_F(LiveURLOpener, AWebLinkGoesToTheDesktopsHandlerForItsSchemeAsItsOneArgument) {
    // An opener stub is installed alongside the handler, so any use of the fallback would show up
    // in its record.
    installStub("test-browser");
    installHandler("https", "test-browser");
    installStub(opener);
    auto result = run({hostileLink});
    // The program reports the outcome of each link on standard output.
    EXPECT_EQ(result.out, Lines{"opened " + hostileLink});
    // Awaited, since the handler may run after the program ends; the whole hostile link arrives as
    // a single argument.
    EXPECT_EQ(awaitCalls("test-browser", 1), std::vector<Call>{{hostileLink}});
    EXPECT_TRUE(calls(opener).empty()) << "the desktop opener is the fallback only";
    EXPECT_TRUE(result.err.empty()) << result.err.front();
    expectNoShellRan();
}

TEST_F(LiveURLOpener, WithoutAHandlerTheDesktopOpenerGetsTheLinkAsItsOneArgument) {
    installStub(opener);
    // A link with a space is refused before any opener runs.
    auto spaced = "https://vistrel.example/a b";
    auto result = run({spaced, hostileLink});
    EXPECT_EQ(result.out, (Lines{std::string("refused ") + spaced, "opened " + hostileLink}));
    EXPECT_EQ(calls(opener), std::vector<Call>{{hostileLink}})
        << "waited for before the link counts as opened";
    EXPECT_TRUE(result.err.empty()) << result.err.front();
    expectNoShellRan();
}

TEST_F(LiveURLOpener, AHandlerWhoseProgramIsMissingLeavesTheLinkToTheDesktopOpener) {
    // The desktop entry names a program that is not on PATH.
    installHandler("https", "vistrel-test-no-such-browser");
    installStub(opener);
    auto result = run({"https://vistrel.example/tos/"});
    EXPECT_EQ(result.out, Lines{"opened https://vistrel.example/tos/"});
    EXPECT_EQ(calls(opener), std::vector<Call>{{"https://vistrel.example/tos/"}});
}

// Each failure is one line on standard error, with the link and why.
TEST_F(LiveURLOpener, ALinkNothingOpensIsReportedOnceWithTheReason) {
    struct Case {
        std::optional<int> openerStatus;  // none: not installed
        std::vector<std::string> reasons;
    };
    for (const auto& c :
         {Case{std::nullopt, {"no application is set for https links", opener + " is not installed"}},
          Case{4, {"no application is set for https links", opener + " failed with status 4"}},
          Case{3, {opener + " failed with status 3: a program it needs is missing"}}}) {
        SCOPED_TRACE(c.openerStatus ? "the opener ends with " + std::to_string(*c.openerStatus)
                                    : "no opener");
        // The stub and record from the previous case are removed, so each case starts with its own
        // opener or with none.
        fs::remove(bin / opener);
        fs::remove(records / opener);
        if (c.openerStatus) installStub(opener, *c.openerStatus);
        // No handler is installed in this test, so the link can only go to the opener.
        auto result = run({"https://vistrel.example/pp/"});
        EXPECT_EQ(result.out, Lines{"failed https://vistrel.example/pp/"});
        // A single line on standard error, whatever the reason.
        ASSERT_EQ(result.err.size(), 1u);
        EXPECT_NE(result.err[0].find("Could not open https://vistrel.example/pp/: "), std::string::npos)
            << result.err[0];
        for (const auto& reason : c.reasons)
            EXPECT_NE(result.err[0].find(reason), std::string::npos) << result.err[0];
        // When installed, the opener ran exactly once in each case.
        EXPECT_EQ(calls(opener).size(), c.openerStatus ? 1u : 0u);
    }
}

TEST_F(LiveURLOpener, ADeclaredSchemeGoesToItsHandlerAndAnUndeclaredOneNowhere) {
    installStub("test-instagram");
    installHandler("instagram", "test-instagram");
    installStub("test-telegram");
    installHandler("tg", "test-telegram");
    installStub(opener);
    const std::string declared = "instagram://user?username=vistrel';$(x)",
                      undeclared = "tg://resolve?domain=vistrel";
    // --declare adds instagram to the schemes the program accepts; tg is not declared, even though
    // it has a handler.
    auto result = run({"--declare", "instagram", undeclared, declared});
    EXPECT_EQ(result.out, (Lines{"refused " + undeclared, "opened " + declared}));
    EXPECT_EQ(awaitCalls("test-instagram", 1), std::vector<Call>{{declared}});
    // The undeclared link reaches neither its handler nor the opener.
    EXPECT_TRUE(calls("test-telegram").empty());
    EXPECT_TRUE(calls(opener).empty());
}

}  // namespace
}  // namespace ui
