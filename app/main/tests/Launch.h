#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Environment.h"
#include "fundrel/ErrorTracker.h"
#include "fundrel_ui/AlertController.h"
#include "main/AppDelegate.h"
#include "main/AppScene.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/startup/StartupSdks.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"
#include "world/AppWorld.h"

namespace vistrel {

// One start of the application on the phone profile through its real launch path, over the
// preferences and SDK event log that the test keeps across starts. The world is the test's own;
// the launch runs as in the running application, not as under unit tests.
class Launch {
public:
    // `beforeLaunch` may change the world before the application starts in it.
    Launch(const std::filesystem::path& folder, std::shared_ptr<services::SdkEventLog> log,
           const std::function<void(testsupport::FakeWorld&)>& beforeLaunch = {})
        : world(folder / "user-defaults.json"),
          startupSdks_(services::StartupSdks::slot(), services::StartupSdks::logging(log, world.defaults())),
          analyticsSdks_(services::AnalyticsSdks::slot(), services::AnalyticsSdks::logging(log)) {
        if (beforeLaunch) beforeLaunch(world);
        foundation::ScopedReplacement notTests(fundrel::Environment::isTestsSlot(), false);
        host.launch(delegate);
    }

    std::shared_ptr<AppScene> appScene() const {
        return std::dynamic_pointer_cast<AppScene>(delegate->window()->rootViewController());
    }
    std::shared_ptr<fundrel_ui::AlertController> prompt() const {
        return std::dynamic_pointer_cast<fundrel_ui::AlertController>(appScene()->presentedViewController());
    }
    // The plain events sent so far, as "Name Key=Value".
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& event : world.analytics->events)
            if (auto plain = event.asPlain()) {
                std::string line = plain->name;
                for (const auto& [key, value] : plain->params) line += " " + key + "=" + value;
                out.push_back(line);
            }
        return out;
    }
    void answer(const std::string& choice) {
        auto button = host.findText(choice);
        ASSERT_NE(button, nullptr) << choice;
        host.tap(*button);
        host.advance(1);
    }

    testsupport::FakeWorld world;

private:
    // The process's world, as the launch reads it.
    foundation::ScopedReplacement<std::shared_ptr<AppWorld>> sharedWorld_{AppWorld::slot(), world.world};
    foundation::ScopedReplacement<std::optional<services::StartupSdks>> startupSdks_;
    foundation::ScopedReplacement<std::optional<services::AnalyticsSdks>> analyticsSdks_;
    // The start-up installs the error tracker; none is left after the test.
    foundation::ScopedReplacement<std::shared_ptr<fundrel::ErrorTracker>> errorTracker_{
        fundrel::ErrorTracker::slot()};

public:
    ui::HeadlessHost host{testsupport::phoneProfile()};
    std::shared_ptr<AppDelegate> delegate = std::make_shared<AppDelegate>();
};

}  // namespace vistrel
