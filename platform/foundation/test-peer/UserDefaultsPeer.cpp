// One of the processes of the preferences-sharing tests (UserDefaultsSharingTest): it changes keys
// of its own in a store that another process changes at the same time, and checks that it sees the
// other's changes, whole and in order.
//
//   user_defaults_peer <file> <me> <other> turns <rounds> lead|follow
//       Takes turns with the other: the leader changes its keys, then waits until it sees the
//       follower's change of the same round; the follower waits for the leader's, then answers.
//   user_defaults_peer <file> <me> <other> together <rounds>
//       Changes its keys as fast as it can while the other does the same, checking at each round
//       that the other's progress never goes back and never shows a change before the one made
//       before it; then waits until the other is done too.
//   user_defaults_peer <file> <me> <other> pause
//       Changes one key, says "written" on standard output, waits for a line on standard input,
//       then changes another key.
//
// Round r of a peer sets "<me> <r>" to r (a key of its own for every change, so no change can hide
// behind a later one), then "<me>" to r. At the end each peer checks that it sees every change of
// the other. Exits 0 when every check held; else says what failed on standard error and exits 1.

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "foundation/UserDefaults.h"

namespace {

// Far beyond any wait of a working store, even under ThreadSanitizer on a busy machine.
constexpr auto kPatience = std::chrono::seconds(60);

[[noreturn]] void fail(const std::string& me, const std::string& what) {
    std::fprintf(stderr, "user_defaults_peer %s: %s\n", me.c_str(), what.c_str());
    std::exit(1);
}

void waitFor(const std::string& me, const std::string& what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) fail(me, "gave up waiting for " + what);
        const timespec pause{0, 200'000};
        ::nanosleep(&pause, nullptr);
    }
}

std::string roundKey(const std::string& who, long round) {
    return who + " " + std::to_string(round);
}

void change(foundation::UserDefaults& defaults, const std::string& me, long round) {
    defaults.setInteger(roundKey(me, round), round);
    defaults.setInteger(me, round);
}

void expectEveryChangeOf(const foundation::UserDefaults& defaults, const std::string& me,
                         const std::string& other, long rounds) {
    for (long round = 1; round <= rounds; ++round) {
        if (defaults.getInteger(roundKey(other, round)) != round)
            fail(me, "does not see " + roundKey(other, round));
    }
    if (defaults.getInteger(other) != rounds) fail(me, "does not see the last round of " + other);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: user_defaults_peer <file> <me> <other> turns|together|pause ...\n");
        return 2;
    }
    const std::string me = argv[2];
    const std::string other = argv[3];
    const std::string mode = argv[4];
    foundation::UserDefaults defaults(argv[1]);

    if (mode == "turns" && argc == 7) {
        const long rounds = std::atol(argv[5]);
        const bool leads = std::string(argv[6]) == "lead";
        for (long round = 1; round <= rounds; ++round) {
            const auto seen = [&] { return defaults.getInteger(other) == round; };
            if (leads) {
                change(defaults, me, round);
                waitFor(me, roundKey(other, round), seen);
            } else {
                waitFor(me, roundKey(other, round), seen);
                change(defaults, me, round);
            }
        }
        expectEveryChangeOf(defaults, me, other, rounds);
        return 0;
    }

    if (mode == "together" && argc == 6) {
        const long rounds = std::atol(argv[5]);
        long last = 0;
        for (long round = 1; round <= rounds; ++round) {
            change(defaults, me, round);
            const long seen = defaults.getInteger(other).value_or(0);
            if (seen < last)
                fail(me, other + " went back from " + std::to_string(last) + " to " + std::to_string(seen));
            if (seen > 0 && defaults.getInteger(roundKey(other, seen)) != seen)
                fail(me, "sees round " + std::to_string(seen) + " of " + other + " without its own key");
            last = seen;
        }
        defaults.setBool(me + " done", true);
        waitFor(me, other + " done", [&] { return defaults.getBool(other + " done") == true; });
        expectEveryChangeOf(defaults, me, other, rounds);
        return 0;
    }

    if (mode == "pause" && argc == 5) {
        defaults.setInteger(me + " before", 1);
        std::cout << "written" << std::endl;
        std::string line;
        if (!std::getline(std::cin, line)) fail(me, "was never told to go on");
        defaults.setInteger(me + " after", 1);
        return 0;
    }

    std::fprintf(stderr, "user_defaults_peer: unknown mode or wrong arguments\n");
    return 2;
}
