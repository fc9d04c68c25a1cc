#include <cstdlib>
#include <memory>

#include "main/AppDelegate.h"
#include "ui/hosts/ApplicationMain.h"

int main(int argc, char** argv) {
    std::exit(ui::applicationMain(argc, argv, std::make_shared<vistrel::AppDelegate>(),
                                  vistrel::AppDelegate::info()));
}
