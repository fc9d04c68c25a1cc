/*
 * Checks that each generator sends its own signals, in call order, to whatever backend the slot
 * holds. The fixture puts a recording backend into the process-wide slot through a
 * ScopedReplacement member, so every fixture test sees only its own signals. The desktop test
 * builds its own backend with a capturing writer and never touches the slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "haptics/DesktopHapticBackend.h"
#include "haptics/ImpactFeedbackGenerator.h"
#include "haptics/NotificationFeedbackGenerator.h"
#include "haptics/RecordingHapticBackend.h"
#include "haptics/SelectionFeedbackGenerator.h"

namespace haptics {
namespace {

class HapticGenerators : public ::testing::Test {
protected:
    std::shared_ptr<RecordingHapticBackend> recorder_ = std::make_shared<RecordingHapticBackend>();
    // Member order matters here: recorder_ is declared first, so it already exists when backend_
    // hands it to the slot.
    foundation::ScopedReplacement<std::shared_ptr<HapticBackend>> backend_{HapticBackend::slot(), recorder_};
};

TEST_F(HapticGenerators, EachGeneratorSendsItsOwnSignalsInOrder) {
    NotificationFeedbackGenerator notification;
    SelectionFeedbackGenerator selection;
    ImpactFeedbackGenerator impact(ImpactStyle::heavy);

    selection.prepare();
    notification.prepare();
    impact.impactOccurred();
    notification.notificationOccurred(NotificationType::error);
    selection.selectionChanged();

    std::vector<HapticSignal> expected{
        HapticSignal::selection(HapticSignal::Action::prepare),
        HapticSignal::prepareNotification(),
        HapticSignal::impact(ImpactStyle::heavy),
        HapticSignal::notification(NotificationType::error),
        HapticSignal::selection(),
    };
    EXPECT_EQ(recorder_->signals(), expected);
}

TEST_F(HapticGenerators, ImpactCarriesItsStyle) {
    ImpactFeedbackGenerator(ImpactStyle::light).impactOccurred();
    ASSERT_EQ(recorder_->signals().size(), 1u);
    EXPECT_EQ(recorder_->signals()[0], HapticSignal::impact(ImpactStyle::light));
    // Guards the equality operator, because two impacts must differ by style and not only by
    // generator and action.
    EXPECT_FALSE(recorder_->signals()[0] == HapticSignal::impact(ImpactStyle::rigid));
}

TEST_F(HapticGenerators, RestoringTheDefaultGivesTheDesktopBackend) {
    // With null in the slot, current() is expected to fall back to the desktop backend, and
    // dynamic_cast confirms its type.
    backend_.replace(nullptr);
    EXPECT_NE(dynamic_cast<DesktopHapticBackend*>(HapticBackend::current().get()), nullptr);
}

TEST(DesktopHapticBackend, WritesOneDebugLinePerSignal) {
    std::vector<std::string> lines;
    DesktopHapticBackend backend([&](std::string_view line) { lines.emplace_back(line); });

    backend.perform(HapticSignal::impact(ImpactStyle::light));
    backend.perform(HapticSignal::notification(NotificationType::success));
    // Unlike notification feedback, a prepare prints no type in its line.
    backend.perform(HapticSignal::prepareNotification());
    backend.perform(HapticSignal::selection());

    EXPECT_EQ(lines, (std::vector<std::string>{"haptics: impact(light)", "haptics: notification(success)",
                                               "haptics: notification prepare", "haptics: selection"}));
}

}  // namespace
}  // namespace haptics
