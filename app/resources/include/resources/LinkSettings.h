#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Bundle.h"
#include "foundation/Replaceable.h"

namespace vistrel {

// The maker's links that the settings screen leads to: the two documents, the application's store
// link and the Instagram page. They are configuration of the application, kept in one file of the
// bundle (links.conf, "name = value" lines) and read once, on first use.
class LinkSettings {
public:
    static constexpr std::string_view fileName = "links.conf";
    // A larger file is not the application's.
    static constexpr std::size_t maxFileSize = 64 * 1024;

    // The application's settings: those in slot(), else those of the main bundle, read on the first
    // call and kept in the slot.
    static std::shared_ptr<const LinkSettings> shared();
    // Tests put settings of their own here (load() of a bundle folder of theirs).
    static foundation::Replaceable<std::shared_ptr<const LinkSettings>>& slot();
    // Reads the file of `bundle`. Stops the program when the file is missing, not a regular file,
    // too large, or lacks one of the settings: a broken build, like any missing resource.
    static LinkSettings load(const foundation::Bundle& bundle);

    // The web addresses of the privacy policy (path "/pp/") and the terms of use (path "/tos/").
    // A text that is not a web address (http or https, a host, no spaces) stops the program.
    const std::string& privacyPolicyURL() const { return webAddress("privacyPolicyURL"); }
    const std::string& termsOfUseURL() const { return webAddress("termsOfUseURL"); }
    // The application's store identifier (10 digits), the maker's provider token of the store's
    // campaign links (9 digits) and the campaign word ("vistrel").
    const std::string& appStoreId() const { return text("appStoreId"); }
    const std::string& storeProviderToken() const { return text("storeProviderToken"); }
    const std::string& storeCampaign() const { return text("storeCampaign"); }
    // The Instagram application's store identifier (9 digits), the maker's account name there and
    // the account's page on the Instagram web site.
    const std::string& instagramStoreId() const { return text("instagramStoreId"); }
    const std::string& instagramAccount() const { return text("instagramAccount"); }
    const std::string& instagramWebPage() const { return text("instagramWebPage"); }

private:
    explicit LinkSettings(std::map<std::string, std::string, std::less<>> values)
        : values_(std::move(values)) {}
    const std::string& text(std::string_view name) const;
    const std::string& webAddress(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace vistrel
