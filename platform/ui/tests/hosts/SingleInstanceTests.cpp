/*
 * Tests of SingleInstance, which keeps one running program per data folder. A start first takes
 * instance.lock in the data folder, and the first to hold it is primary. A later start either
 * hands its URLs over the session bus to the running program's org.freedesktop.Application
 * interface or, when there is no bus or no answer, reports that the program is already running.
 * The running program keeps hand-overs until deliverTo() names a queue and a handler, then posts
 * them there, and ManualMainQueue runs them only when flushed. Bus names come from the application
 * id and the data folder.
 */
#include <gio/gio.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "hosts/CommandLineURLs.h"
#include "hosts/SingleInstance.h"
#include "testsupport/ManualMainQueue.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"
#include "ui/Log.h"

namespace ui {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Role = SingleInstance::Role;

// Warnings said through the toolkit's log, on the main thread.
class Warnings {
public:
    // Every log message said while this object lives, in order.
    std::vector<std::string> said;

private:
    foundation::ScopedReplacement<LogSink> sink_{
        logSinkSlot(), [this](std::string_view message) { said.emplace_back(message); }};
};

// Every instance in these tests shares the application id and the vistrel scheme; only the data
// folder, the usual folder (empty unless given) and whatever a test changes afterwards differ.
SingleInstance::Options optionsFor(const fs::path& dataFolder, const fs::path& usual = {}) {
    SingleInstance::Options options;
    options.applicationId = "io.vistrel.Vistrel";
    options.dataFolder = dataFolder;
    options.usualDataFolder = usual;
    options.urlSchemes = {"vistrel"};
    // Kept short so that tests whose running program never answers finish quickly.
    options.handOverSeconds = 0.3;
    return options;
}

TEST(SingleInstanceBusName, IsTheApplicationsOwnForTheUsualDataFolderAndOneOfItsOwnForAnyOther) {
    const fs::path usual = "/home/someone/.local/share/vistrel";
    EXPECT_EQ(SingleInstance::busName("io.vistrel.Vistrel", usual, usual), "io.vistrel.Vistrel");
    EXPECT_EQ(SingleInstance::busName("io.vistrel.Vistrel", "/home/someone/.local/share/./vistrel", usual),
              "io.vistrel.Vistrel")
        << "the same folder, spelt another way";

    // Worked: any other folder gives the id plus '.D' and 16 hex digits, a name GIO accepts as an
    // application id.
    auto other = SingleInstance::busName("io.vistrel.Vistrel", "/tmp/a/vistrel", usual);
    EXPECT_THAT(other, ::testing::MatchesRegex("io\\.vistrel\\.Vistrel\\.D[0-9a-f]{16}"));
    EXPECT_TRUE(g_application_id_is_valid(other.c_str()));
    // The name for a folder other than the usual one does not change when no usual folder is
    // passed.
    EXPECT_EQ(other, SingleInstance::busName("io.vistrel.Vistrel", "/tmp/a/vistrel", {}))
        << "the same in every process";
    // Different folders give different names.
    EXPECT_NE(other, SingleInstance::busName("io.vistrel.Vistrel", "/tmp/b/vistrel", usual));
}

// No session bus: the address names a socket that is not there, and the runtime folder has none.
class SingleInstanceWithoutABus : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_ / "run");
        environment_.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder_ / "no-bus").string());
        environment_.set("XDG_RUNTIME_DIR", (folder_ / "run").string());
    }

    // Declared first, so it is destroyed last, after the warning sink is put back and the
    // environment is restored.
    testsupport::TemporaryFolder folder_;
    testsupport::ScopedEnvironment environment_;
    Warnings warnings_;
};

TEST_F(SingleInstanceWithoutABus, TheLockKeepsASecondStartOffTheSameDataAndSaysSoInOneLine) {
    const auto data = folder_ / "data" / "vistrel";
    // Held in an optional so the test can end the first program with reset() while the others
    // remain.
    std::optional<SingleInstance> first(optionsFor(data));
    EXPECT_EQ(first->start({}), Role::primary);
    EXPECT_TRUE(fs::is_regular_file(data / "instance.lock")) << "the data folder is made for the lock";
    EXPECT_TRUE(warnings_.said.empty()) << "a session without a bus is no fault of the program's";

    SingleInstance second(optionsFor(data));
    // Without a bus the URL cannot be handed over, so the second start only reports the running
    // program.
    EXPECT_EQ(second.start({"vistrel://promo"}), Role::alreadyRunning);
    ASSERT_EQ(warnings_.said.size(), 1u);
    EXPECT_THAT(warnings_.said[0], HasSubstr("Vistrel is already running"));
    // The warning is a single line.
    EXPECT_EQ(warnings_.said[0].find('\n'), std::string::npos);

    SingleInstance elsewhere(optionsFor(folder_ / "other" / "vistrel"));
    EXPECT_EQ(elsewhere.start({}), Role::primary) << "another data folder is not guarded by this lock";

    // Destroying the primary releases the lock.
    first.reset();
    SingleInstance after(optionsFor(data));
    EXPECT_EQ(after.start({}), Role::primary) << "the lock went with the program";
}

TEST_F(SingleInstanceWithoutABus, TheLaunchKeepsItsLockUntilTheProcessEnds) {
    const auto data = folder_ / "data";
    auto options = optionsFor(data);
    // With this set, destroying the object does not release the lock; it stays held while this
    // test process runs.
    options.keepLockUntilExit = true;
    std::optional<SingleInstance> launch(options);
    EXPECT_EQ(launch->start({}), Role::primary);
    launch.reset();
    SingleInstance later(optionsFor(data));
    EXPECT_EQ(later.start({}), Role::alreadyRunning)
        << "whatever the program writes while it ends stays guarded";
}

// Whatever stands in the lock file's place, the start neither blocks nor follows it elsewhere: the
// program runs, unguarded, and says so.
TEST_F(SingleInstanceWithoutABus, AnythingButAFileInTheLocksPlaceIsNeitherFollowedNorWaitedOn) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& lock, const fs::path& elsewhere);
    };
    // Each maker puts something other than a regular file at the lock's path; the link points at a
    // path that does not exist.
    const Case cases[] = {
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
        {"a FIFO", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
        {"a link to a file elsewhere",
         [](const fs::path& lock, const fs::path& elsewhere) { fs::create_symlink(elsewhere, lock); }},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own data folder: data0, data1, data2.
        const auto data = folder_ / ("data" + std::to_string(index++));
        fs::create_directories(data);
        c.make(data / "instance.lock", folder_ / "elsewhere");
        warnings_.said.clear();
        SingleInstance instance(optionsFor(data));
        // The start still succeeds as primary, with a warning that names the lock.
        EXPECT_EQ(instance.start({}), Role::primary);
        ASSERT_FALSE(warnings_.said.empty());
        EXPECT_THAT(warnings_.said[0], HasSubstr("cannot lock"));
        EXPECT_FALSE(fs::exists(folder_ / "elsewhere")) << "nothing is made where a link leads";
    }
}

// A private session bus from dbus-daemon; the program's main queue on a manual clock. A start hands
// over synchronously: the running one has taken the URLs (and put them on its queue once it
// delivers) before the later start's start() returns.
class SingleInstanceOnABus : public ::testing::Test {
protected:
    void SetUp() override {
        // Without dbus-daemon the test is skipped; bus_ stays null, which TearDown checks.
        gchar* daemon = g_find_program_in_path("dbus-daemon");
        if (!daemon) GTEST_SKIP() << "dbus-daemon is not installed";
        g_free(daemon);
        // GTestDBus starts a private daemon and points DBUS_SESSION_BUS_ADDRESS at it, so every
        // instance and every call() uses this bus.
        bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
        g_test_dbus_up(bus_);
    }
    void TearDown() override {
        // The instances go first, while their bus is still up.
        instances_.clear();
        if (bus_) {
            g_test_dbus_down(bus_);
            g_object_unref(bus_);
        }
    }

    // A program running on `data` whose hand-overs are recorded.
    SingleInstance& running(const fs::path& data, std::vector<SingleInstance::HandOver>& record,
                            const fs::path& usual = {}) {
        // Kept in instances_ so it lives until TearDown; the handler holds record by reference, so
        // record must outlive the instance's deliveries.
        auto& instance = *instances_.emplace_back(std::make_unique<SingleInstance>(optionsFor(data, usual)));
        EXPECT_EQ(instance.start({}), Role::primary);
        instance.deliverTo(main_.queue,
                           [&record](const SingleInstance::HandOver& h) { record.push_back(h); });
        return instance;
    }

    // A short-lived second start; only its role comes back, and the object is gone by the time the
    // caller checks anything else.
    Role startAgain(const fs::path& data, const std::vector<std::string>& urls, const fs::path& usual = {}) {
        SingleInstance later(optionsFor(data, usual));
        return later.start(urls);
    }

    // Calls the running program's application interface as any client on the bus may.
    std::optional<std::string> call(const fs::path& data, const char* method, GVariant* parameters) {
        GError* error = nullptr;
        // A fresh client connection to the test bus, separate from the instances' own connections.
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            g_test_dbus_get_bus_address(bus_),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        EXPECT_NE(connection, nullptr);
        if (!connection) return "no connection";
        // With an empty usual folder any data folder gets the '.D' name, which matches the
        // instances that running() starts without a usual folder.
        auto name = SingleInstance::busName("io.vistrel.Vistrel", data, {});
        auto path = "/" + name;
        // Worked: io.vistrel.Vistrel becomes the object path /io/vistrel/Vistrel.
        std::replace(path.begin(), path.end(), '.', '/');
        // Uses a 5000 ms timeout; parameters is a floating GVariant that this call takes over.
        GVariant* reply = g_dbus_connection_call_sync(connection, name.c_str(), path.c_str(),
                                                      "org.freedesktop.Application", method, parameters,
                                                      nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
        // Returns nothing on success and the bus error's message on failure.
        std::optional<std::string> failure;
        if (reply) {
            g_variant_unref(reply);
        } else {
            failure = error->message;
            g_clear_error(&error);
        }
        g_object_unref(connection);
        return failure;
    }

    static GVariant* openURLs(GVariant* parameter) {
        GVariant* boxed = g_variant_new_variant(parameter);
        // Builds ActivateAction's (s av a{sv}) arguments: the action name open-urls, the one
        // parameter boxed in a variant, and empty platform data.
        return g_variant_new("(s@av@a{sv})", "open-urls",
                             g_variant_new_array(G_VARIANT_TYPE_VARIANT, &boxed, 1),
                             g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0));
    }

    static GVariant* strings(const std::vector<std::string>& texts) {
        GVariantBuilder builder;
        // Builds an array of strings, the 'as' type that open-urls takes.
        g_variant_builder_init(&builder, G_VARIANT_TYPE_STRING_ARRAY);
        for (const auto& text : texts) g_variant_builder_add(&builder, "s", text.c_str());
        return g_variant_builder_end(&builder);
    }

    static std::vector<std::vector<std::string>> urlsOf(const std::vector<SingleInstance::HandOver>& record) {
        std::vector<std::vector<std::string>> urls;
        for (const auto& handOver : record) urls.push_back(handOver.urls);
        return urls;
    }

    // Null until SetUp starts the daemon, so TearDown can tell when a test was skipped.
    GTestDBus* bus_ = nullptr;
    testsupport::TemporaryFolder folder_;
    testsupport::ManualMainQueue main_;
    Warnings warnings_;
    // Running programs that must last the whole test.
    std::vector<std::unique_ptr<SingleInstance>> instances_;
};

TEST_F(SingleInstanceOnABus, LaterStartsHandTheirURLsToTheRunningProgramInTheOrderTheyCame) {
    const auto data = folder_ / "data";
    auto& first = *instances_.emplace_back(std::make_unique<SingleInstance>(optionsFor(data)));
    ASSERT_EQ(first.start({}), Role::primary);

    // Before the application has launched: kept.
    EXPECT_EQ(startAgain(data, {"vistrel://one", "VISTREL:two?x=1"}), Role::handedOver);
    // A start with no URLs is handed over too, as an empty hand-over.
    EXPECT_EQ(startAgain(data, {}), Role::handedOver);
    // Nothing is posted to the queue before deliverTo.
    EXPECT_EQ(main_.queue->runDue(), 0u);

    std::vector<SingleInstance::HandOver> record;
    first.deliverTo(main_.queue, [&record](const SingleInstance::HandOver& h) { record.push_back(h); });
    main_.flush();
    // Both waiting hand-overs arrive in the order the starts came, with the empty one second.
    EXPECT_THAT(urlsOf(record), ElementsAre(ElementsAre("vistrel://one", "VISTREL:two?x=1"), ElementsAre()));

    // Once launched: straight to the queue, which wakes the host.
    EXPECT_EQ(startAgain(data, {"vistrel://three"}), Role::handedOver);
    // Posted right away, before any flush.
    EXPECT_FALSE(main_.queue->empty());
    main_.flush();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_THAT(record[2].urls, ElementsAre("vistrel://three"));
    EXPECT_TRUE(warnings_.said.empty()) << warnings_.said.front();
}

TEST_F(SingleInstanceOnABus, ProgramsOnOtherDataFoldersKeepToTheirOwn) {
    std::vector<SingleInstance::HandOver> usualRecord, otherRecord;
    const auto usual = folder_ / "home" / "vistrel";
    const auto other = folder_ / "tests" / "vistrel";
    // Worked: the usual folder gets the plain application id and the other folder a '.D' name, so
    // both can be primary on the same bus.
    running(usual, usualRecord, usual);
    running(other, otherRecord, usual);
    EXPECT_TRUE(warnings_.said.empty()) << "both own a name of their own";

    // Each later start finds the program on its own folder, in either order.
    EXPECT_EQ(startAgain(other, {"vistrel://other"}, usual), Role::handedOver);
    EXPECT_EQ(startAgain(usual, {"vistrel://usual"}, usual), Role::handedOver);
    main_.flush();
    EXPECT_THAT(urlsOf(otherRecord), ElementsAre(ElementsAre("vistrel://other")));
    EXPECT_THAT(urlsOf(usualRecord), ElementsAre(ElementsAre("vistrel://usual")));
}

TEST_F(SingleInstanceOnABus, WhatComesOverTheBusIsCheckedAndBoundedAsTheCommandLineIs) {
    const auto data = folder_ / "data";
    std::vector<SingleInstance::HandOver> record;
    running(data, record);

    std::vector<std::string> sent{"vistrel://ok", "https://example.com", "vistrel://a b", "",
                                  "vistrel://" + std::string(maxCommandLineURLLength, 'a')};
    // Twenty more valid URLs, well past the cap.
    for (int i = 0; i < 20; ++i) sent.push_back("vistrel://" + std::to_string(i));
    EXPECT_EQ(call(data, "ActivateAction", openURLs(strings(sent))), std::nullopt);
    main_.flush();
    ASSERT_EQ(record.size(), 1u);
    ASSERT_EQ(record[0].urls.size(), maxCommandLineURLs);
    EXPECT_EQ(record[0].urls[0], "vistrel://ok");
    EXPECT_EQ(record[0].urls[1], "vistrel://0");
    EXPECT_EQ(record[0].urls.back(), "vistrel://14");
    EXPECT_EQ(record[0].ignored, 4u + 5u);
    // One warning for the whole call, however many URLs were left out.
    ASSERT_EQ(warnings_.said.size(), 1u);
    EXPECT_EQ(warnings_.said[0].find("example"), std::string::npos) << "a warning never repeats what came";

    // Anything but a list of texts, or another action, is refused by the bus's answer and reaches
    // nothing.
    EXPECT_NE(call(data, "ActivateAction", openURLs(g_variant_new_string("vistrel://one"))), std::nullopt);
    // With a count of 0 no element is read, which gives quit an empty parameter list.
    GVariant* none = nullptr;
    EXPECT_NE(
        call(data, "ActivateAction",
             g_variant_new("(s@av@a{sv})", "quit", g_variant_new_array(G_VARIANT_TYPE_VARIANT, &none, 0),
                           g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0))),
        std::nullopt);
    main_.flush();
    // Neither refused call added a hand-over.
    EXPECT_EQ(record.size(), 1u);
}

TEST_F(SingleInstanceOnABus, HandOversWaitingForTheLaunchAreBounded) {
    const auto data = folder_ / "data";
    auto& first = *instances_.emplace_back(std::make_unique<SingleInstance>(optionsFor(data)));
    ASSERT_EQ(first.start({}), Role::primary);
    const std::size_t extra = 5;
    // Each Activate, made while deliverTo has not yet been called, is counted as one waiting
    // hand-over.
    for (std::size_t i = 0; i < SingleInstance::maxWaitingHandOvers + extra; ++i)
        ASSERT_EQ(call(data, "Activate",
                       g_variant_new("(@a{sv})", g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0))),
                  std::nullopt);
    std::vector<SingleInstance::HandOver> record;
    first.deliverTo(main_.queue, [&record](const SingleInstance::HandOver& h) { record.push_back(h); });
    main_.flush();
    // Only maxWaitingHandOvers were kept; the five extra ones were dropped and reported together.
    EXPECT_EQ(record.size(), SingleInstance::maxWaitingHandOvers);
    ASSERT_EQ(warnings_.said.size(), 1u);
    EXPECT_THAT(warnings_.said[0], HasSubstr("left out " + std::to_string(extra)));
}

TEST_F(SingleInstanceOnABus, AProgramThatHoldsTheLockButDoesNotAnswerIsStillRunning) {
    const auto data = folder_ / "data";
    // Holds the lock and has no name on the bus.
    auto silent = optionsFor(data);
    // With no application id the instance takes the lock but owns no name on the bus.
    silent.applicationId.clear();
    SingleInstance first(silent);
    ASSERT_EQ(first.start({}), Role::primary);

    // The later start waits handOverSeconds (0.3) for an answer, then gives up.
    EXPECT_EQ(startAgain(data, {"vistrel://one"}), Role::alreadyRunning);
    ASSERT_EQ(warnings_.said.size(), 1u);
    EXPECT_THAT(warnings_.said[0], HasSubstr("Vistrel is already running"));
    EXPECT_THAT(warnings_.said[0], HasSubstr("did not answer in time"));
}

TEST_F(SingleInstanceOnABus, AStartWaitingOnAProgramThatEndsRunsInItsPlace) {
    const auto data = folder_ / "data";
    // Holds the lock, no longer on the bus: its window has closed and it is ending.
    auto ending = optionsFor(data);
    ending.applicationId.clear();
    auto first = std::make_unique<SingleInstance>(ending);
    ASSERT_EQ(first->start({}), Role::primary);

    auto later = optionsFor(data);
    // Long enough that the wait can only end because the first program goes away.
    later.handOverSeconds = 20;
    SingleInstance second(later);
    // Ends the first program about 100 ms into the second start's wait, releasing the lock from
    // another thread.
    std::thread end([&first] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        first.reset();
    });
    // Once the lock is free, the waiting start takes it and becomes primary under its own bus
    // name.
    EXPECT_EQ(second.start({"vistrel://one"}), Role::primary);
    end.join();
    EXPECT_TRUE(warnings_.said.empty()) << warnings_.said.front();
    EXPECT_EQ(startAgain(data, {}), Role::handedOver) << "and later starts reach it";
}

}  // namespace
}  // namespace ui
