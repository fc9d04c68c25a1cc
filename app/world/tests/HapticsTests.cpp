/*
 * Tests that Haptics turns each event into backend signals, with a prepare signal after
 * notifications and selections but not after impacts, and that it sends nothing while the
 * preference callback returns false. A recording backend is placed in the global backend slot for
 * the duration of each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/ScopedReplacement.h"
#include "haptics/RecordingHapticBackend.h"
#include "world/Haptics.h"

namespace vistrel {
namespace {

using haptics::HapticSignal;
using haptics::ImpactStyle;
using haptics::NotificationType;

class HapticsTest : public ::testing::Test {
protected:
    bool vibrationOn_ = true;
    // The callback reads vibrationOn_ at each play, so a test can switch vibration between events.
    Haptics haptics_{[this] { return vibrationOn_; }};
    std::shared_ptr<haptics::RecordingHapticBackend> recorder_ =
        std::make_shared<haptics::RecordingHapticBackend>();
    foundation::ScopedReplacement<std::shared_ptr<haptics::HapticBackend>> backend_{
        haptics::HapticBackend::slot(), recorder_};
};

// Three events give five signals: the impact alone, the notification plus its prepare, and the
// selection plus its prepare.
TEST_F(HapticsTest, EachEventGivesItsFeedbackAndPreparesOnlyWhereItShould) {
    haptics_.play(HapticEvent::impact(ImpactStyle::light));
    haptics_.play(HapticEvent::notification(NotificationType::success));
    haptics_.play(HapticEvent::selection());

    EXPECT_EQ(recorder_->signals(), (std::vector<HapticSignal>{
                                        HapticSignal::impact(ImpactStyle::light),
                                        HapticSignal::notification(NotificationType::success),
                                        HapticSignal::prepareNotification(),
                                        HapticSignal::selection(),
                                        HapticSignal::selection(HapticSignal::Action::prepare),
                                    }));
}

TEST_F(HapticsTest, NothingWhileVibrationIsOff) {
    vibrationOn_ = false;
    for (const auto& event : {HapticEvent::impact(ImpactStyle::heavy),
                              HapticEvent::notification(NotificationType::error), HapticEvent::selection()}) {
        haptics_.play(event);
    }
    EXPECT_TRUE(recorder_->signals().empty());
}

TEST_F(HapticsTest, ThePreferenceIsReadAtEachEvent) {
    haptics_.play(HapticEvent::selection());
    vibrationOn_ = false;
    haptics_.play(HapticEvent::selection());
    vibrationOn_ = true;
    haptics_.play(HapticEvent::impact(ImpactStyle::rigid));
    // The first selection gives 2 signals, the one made with vibration off gives none, and the
    // rigid impact gives 1, for a total of 3.
    ASSERT_EQ(recorder_->signals().size(), 3u);
    EXPECT_EQ(recorder_->signals().back(), HapticSignal::impact(ImpactStyle::rigid));
}

}  // namespace
}  // namespace vistrel
