#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Bundle.h"
#include "foundation/Replaceable.h"

namespace vistrel {

// The maker's links that the settings screen leads to: the two documents, the application's store
// link and the Instagram page. They are configuration of the application, kept in one file of the
// bundle (links.conf, "name = value" lines, "#" comments). The launch checks the whole file before
// the window opens (read()), so an edited or damaged copy stops the program there, with what is
// wrong, rather than when a user taps a row.
class LinkSettings {
public:
    static constexpr std::string_view fileName = "links.conf";
    // A larger file is not the application's.
    static constexpr std::size_t maxFileSize = 64 * 1024;
    // Bounds of the values: a web address as long as browsers keep, a store identifier far longer
    // than any store gives out, the campaign word and an Instagram account name.
    static constexpr std::size_t maxAddressLength = 2048;
    static constexpr std::size_t maxIdentifierDigits = 20;
    static constexpr std::size_t maxCampaignLength = 64;
    static constexpr std::size_t maxAccountLength = 30;

    // The settings, or what is wrong with the file: one message naming the file, the setting (or
    // line) and the fault.
    struct Reading;

    // The application's settings: those in slot(), else those of the main bundle, read on the first
    // call and kept in the slot.
    static std::shared_ptr<const LinkSettings> shared();
    // Tests put settings of their own here.
    static foundation::Replaceable<std::shared_ptr<const LinkSettings>>& slot();
    // Reads the file of `bundle`, checking every setting: present once, and of its form.
    static Reading read(const foundation::Bundle& bundle);
    // The same check of a file's text.
    static Reading parse(std::string_view text);
    // read(), stopping the program with the message when the file is not sound: a broken
    // installation, like any missing resource.
    static LinkSettings load(const foundation::Bundle& bundle);

    // These settings with `name` set to `value` as given, without read()'s checks: settings that
    // did not come from a checked file still meet the screens' own guards.
    LinkSettings replacing(std::string_view name, std::string value) const;

    // The web addresses (http or https) of the privacy policy (path "/pp/") and the terms of use
    // (path "/tos/").
    const std::string& privacyPolicyURL() const { return text("privacyPolicyURL"); }
    const std::string& termsOfUseURL() const { return text("termsOfUseURL"); }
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

    std::map<std::string, std::string, std::less<>> values_;
};

struct LinkSettings::Reading {
    std::optional<LinkSettings> settings;
    std::string problem;  // empty when `settings` holds the file's settings
};

}  // namespace vistrel
