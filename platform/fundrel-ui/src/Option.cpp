/*
 * Builds a two-button yes/no alert whose callback gets true for the positive button and false for
 * the negative one.
 */
#include "fundrel_ui/Option.h"

#include "ui/views/Make.h"

namespace fundrel_ui {

std::shared_ptr<AlertController> option(std::string title, std::string message, std::string positive,
                                        std::string negative, std::function<void(bool positive)> callback) {
    auto alert = ui::make<AlertController>(std::move(title), std::move(message));
    // Both actions share one copy of the callback. An empty callback makes either button only
    // close the alert.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(callback));
    // The negative action is added first, so it comes first in the row or column. The positive one
    // is preferred, so its title is semibold.
    alert->addAction({std::move(negative), AlertController::ActionStyle::normal, [shared] {
                          if (*shared) (*shared)(false);
                      }});
    alert->addAction({std::move(positive), AlertController::ActionStyle::preferred, [shared] {
                          if (*shared) (*shared)(true);
                      }});
    return alert;
}

}  // namespace fundrel_ui
