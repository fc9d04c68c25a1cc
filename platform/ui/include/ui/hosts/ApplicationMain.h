#pragma once

#include <memory>

#include "ui/hosts/ApplicationDelegate.h"
#include "ui/hosts/ApplicationInfo.h"

namespace ui {

// The program's entry: hands the delegate to the application, opens its window (titled with the
// application's name) and runs it until the window is closed. The command-line arguments that are
// URLs of the declared schemes reach the delegate's openURL after the launch. One program runs per
// user's data folder (SingleInstance): a start that finds it running hands its URLs to it, where
// they reach openURL the same way and the window comes to the front, and ends without opening
// anything. Returns the process's exit status: 0 once the window was closed or the URLs were handed
// over, 1 when no window could be opened or the running program could not be reached (said in one
// line).
int applicationMain(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate,
                    const ApplicationInfo& info);

}  // namespace ui
