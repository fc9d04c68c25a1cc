#include <cstdlib>
#include <memory>

#include "main/AppDelegate.h"
#include "resources/BundleCheck.h"
#include "ui/hosts/ApplicationMain.h"

int main(int argc, char** argv) {
    // An edited or damaged installation stops here, naming the file at fault, before any window
    // opens; a user never meets it by tapping a row.
    vistrel::BundleCheck::atLaunch();
    std::exit(ui::applicationMain(argc, argv, std::make_shared<vistrel::AppDelegate>(),
                                  vistrel::AppDelegate::info()));
}
