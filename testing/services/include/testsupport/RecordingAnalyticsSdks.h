#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "services/analytics/AnalyticsSdks.h"
#include "testsupport/CallLog.h"
#include "testsupport/RecordingAppEvents.h"
#include "testsupport/RecordingCrashlytics.h"
#include "testsupport/RecordingFirebaseAnalytics.h"
#include "testsupport/RecordingTenjin.h"

namespace testsupport {

// Recorders for every analytics SDK, the process's set for the life of the object, all writing one
// call log; the set that was there before comes back afterwards.
class RecordingAnalyticsSdks {
public:
    std::vector<std::string> calls() const { return log->calls(); }

    const std::shared_ptr<CallLog> log = std::make_shared<CallLog>();

private:
    foundation::ScopedReplacement<std::optional<services::AnalyticsSdks>> installed_{
        services::AnalyticsSdks::slot(),
        services::AnalyticsSdks{
            std::make_shared<RecordingFirebaseAnalytics>(log), std::make_shared<RecordingCrashlytics>(log),
            std::make_shared<RecordingAppEvents>(log), std::make_shared<RecordingTenjin>(log)}};
};

}  // namespace testsupport
