#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vistrel {

// An application the settings screen leads to: its title, its store identifier, the link that
// opens it directly when it is installed, and where to go when that link cannot be used.
struct PromotedApp {
    // Where to install the application from: a web page, or the store page built from its store
    // identifier. Two sources are equal when both are the store, or both the same web page.
    class InstallSource {
    public:
        static InstallSource url(std::string address) { return InstallSource(std::move(address)); }
        static InstallSource appstore() { return InstallSource(std::nullopt); }

        // The web page of a url source; none for the store.
        const std::optional<std::string>& address() const { return address_; }

        friend bool operator==(const InstallSource&, const InstallSource&) = default;

    private:
        explicit InstallSource(std::optional<std::string> address) : address_(std::move(address)) {}
        std::optional<std::string> address_;
    };

    // The scheme of the Instagram application's links.
    static constexpr const char* instagramScheme = "instagram";

    std::string title;
    std::string storeId;
    std::optional<std::string> scheme;
    InstallSource installSource;

    // The maker's Instagram page: the Instagram application at the maker's profile
    // ("instagram://user?username=<account>"), else the account's web page. Made from the link
    // settings in use at each call.
    static PromotedApp instagram();
    // This application: the running target's name, the store identifier, its own link
    // "vistrel://" and the store page. Made from the link settings in use at each call.
    static PromotedApp current();

    // The schemes of other applications that the promoted apps open, which the application
    // declares it queries (ui::Application::setQueriedURLSchemes) at launch: "instagram".
    static const std::vector<std::string>& queriedURLSchemes();
};

}  // namespace vistrel
