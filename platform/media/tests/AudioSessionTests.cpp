/*
 * Checks that an AudioSession keeps its category, mode and active flag, and that interruption
 * notifications reach only sinks on the session that posted them, with the interruption type in
 * userInfo, or no userInfo when posted without a type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "media/AudioSession.h"

namespace media {
namespace {

TEST(AudioSession, KeepsItsCategoryModeAndActivation) {
    AudioSession session;
    EXPECT_FALSE(session.isActive());
    session.setCategory(AudioSession::Category::ambient, AudioSession::Mode::standard);
    session.setActive(true);
    EXPECT_EQ(session.category(), AudioSession::Category::ambient);
    EXPECT_EQ(session.mode(), AudioSession::Mode::standard);
    EXPECT_TRUE(session.isActive());
}

TEST(AudioSession, InterruptionsReachOnlyThatSessionsObservers) {
    AudioSession session;
    AudioSession other;
    std::vector<foundation::Notification> received;
    // Held in a local so the sink stays subscribed while the posts are made.
    auto subscription =
        session.interruptions().sink([&](const foundation::Notification& n) { received.push_back(n); });

    session.postInterruption(AudioSession::InterruptionType::began);
    other.postInterruption(AudioSession::InterruptionType::ended);
    // With no type the notification is still delivered, but without userInfo.
    session.postInterruption(std::nullopt);

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].name, AudioSession::interruptionNotification);
    EXPECT_EQ(received[0].userInfo->at(AudioSession::interruptionTypeKey), "1");
    EXPECT_FALSE(received[1].userInfo.has_value());
}

}  // namespace
}  // namespace media
