#pragma once

#include <memory>

#include "ui/views/ApplicationDelegate.h"
#include "ui/views/ApplicationInfo.h"

namespace ui {

// The program's entry: hands the delegate to the application, opens its window (titled with the
// application's name) and runs it until the window is closed. The command-line arguments that are
// URLs of the declared schemes reach the delegate's openURL after the launch. Returns the process's
// exit status: 0 once the window was closed, 1 when no window could be opened (said in one line).
int applicationMain(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate,
                    const ApplicationInfo& info);

}  // namespace ui
