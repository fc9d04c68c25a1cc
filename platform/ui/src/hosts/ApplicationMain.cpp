#include "ui/hosts/ApplicationMain.h"

#include "ui/hosts/CommandLineURLs.h"
#include "ui/hosts/SdlHost.h"

namespace ui {

int applicationMain(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate,
                    const ApplicationInfo& info) {
    SdlHost::Options options;
    options.title = info.name;
    options.urls = commandLineURLs(argc, argv, info.urlSchemes);
    SdlHost host(std::move(options));
    return host.run(std::move(delegate));
}

}  // namespace ui
