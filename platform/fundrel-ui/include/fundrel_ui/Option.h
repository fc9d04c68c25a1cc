#pragma once

#include <functional>
#include <memory>
#include <string>

#include "fundrel_ui/AlertController.h"

namespace fundrel_ui {

// A two-button question: `negative` on the left, `positive` (the preferred one) on the right.
// Choosing a button dismisses the alert and then calls `callback` with true for the positive
// button and false for the negative one. The caller presents it.
std::shared_ptr<AlertController> option(std::string title, std::string message, std::string positive,
                                        std::string negative, std::function<void(bool positive)> callback);

}  // namespace fundrel_ui
