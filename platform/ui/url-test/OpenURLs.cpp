// Opens URLs as the application does, through the live opener: ui_open_urls [--declare SCHEME]... URL...
// Each URL the application may open is handed over; one line per URL tells how it went ("refused",
// "opened" or "failed", then the URL), in the order the outcomes arrive. The tests run it with a desktop
// of their own (PATH, XDG folders), which GIO reads once per process.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/MainQueue.h"
#include "ui/hosts/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> schemes, urls;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--declare" && i + 1 < argc) {
            schemes.emplace_back(argv[++i]);
        } else {
            urls.push_back(std::move(argument));
        }
    }
    auto& application = ui::Application::shared();
    application.setQueriedURLSchemes(schemes);
    auto queue = foundation::MainQueue::main();

    std::size_t pending = 0;
    for (const auto& url : urls) {
        if (!application.canOpenURL(url)) {
            std::printf("refused %s\n", url.c_str());
            continue;
        }
        ++pending;
        application.open(url, [&pending, url](bool opened) {
            std::printf("%s %s\n", opened ? "opened" : "failed", url.c_str());
            --pending;
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pending > 0 && std::chrono::steady_clock::now() < deadline) {
        queue->runDue();
        if (pending > 0) queue->waitForWork(0.1);
    }
    std::fflush(stdout);
    return pending == 0 ? 0 : 2;
}
