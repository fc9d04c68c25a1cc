/*
 * Builds the tracking-consent question as a prompt closure that shows an alert with two equally
 * styled buttons and hands the user's choice to the answer callback. If no key window with a root
 * controller exists, it answers with no choice and shows nothing.
 */
#include "world/TrackingPrompt.h"

#include <memory>
#include <optional>

#include "fundrel_ui/AlertController.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "ui/hosts/Application.h"
#include "ui/views/Make.h"
#include "ui/views/Window.h"

namespace vistrel {

std::string TrackingPrompt::title(const std::string& applicationName) {
    return "Allow \u201C" + applicationName +
           "\u201D to track your activity across other companies\u2019 apps and websites?";
}

services::StoredTrackingAuthorization::Prompt TrackingPrompt::make(std::string applicationName) {
    return [applicationName](services::StoredTrackingAuthorization::Answer answer) {
        auto window = ui::Application::shared().keyWindow();
        auto root = window ? window->rootViewController() : nullptr;
        // Without a window or root there is nothing to present on, so the answer gets nullopt and
        // is still called exactly once.
        if (!root) {
            if (answer) answer(std::nullopt);
            return;
        }
        auto alert = ui::make<fundrel_ui::AlertController>(title(applicationName), usageDescription);
        // Neither answer is the suggested one: both are drawn alike.
        alert->addAction({askNotToTrack, fundrel_ui::AlertController::ActionStyle::normal, [answer] {
                              if (answer) answer(false);
                          }});
        alert->addAction({allow, fundrel_ui::AlertController::ActionStyle::normal, [answer] {
                              if (answer) answer(true);
                          }});
        // Presenting on the topmost presented controller puts the alert above any modal that is
        // already showing.
        fundrel_ui::topPresentedViewController(*root)->present(alert, true);
    };
}

}  // namespace vistrel
