#include "resources/LinkSettings.h"

#include <array>
#include <sstream>

#include "core/FatalError.h"
#include "foundation/AtomicFile.h"
#include "resources/BundleToken.h"
#include "resources/StringTable.h"
#include "ui/hosts/URLScheme.h"

namespace vistrel {
namespace {

constexpr std::array<std::string_view, 8> settingNames{
    "privacyPolicyURL", "termsOfUseURL",    "appStoreId",       "storeProviderToken",
    "storeCampaign",    "instagramStoreId", "instagramAccount", "instagramWebPage",
};

}  // namespace

std::shared_ptr<const LinkSettings> LinkSettings::shared() {
    return slot().currentOr([] { return std::make_shared<const LinkSettings>(load(BundleToken::bundle())); });
}

foundation::Replaceable<std::shared_ptr<const LinkSettings>>& LinkSettings::slot() {
    static foundation::Replaceable<std::shared_ptr<const LinkSettings>> settings;
    return settings;
}

LinkSettings LinkSettings::load(const foundation::Bundle& bundle) {
    const std::string name(fileName);
    const auto file = bundle.url(name);
    if (!file) fatalError("Could not locate file named " + name);
    auto reading = foundation::AtomicFile::read(*file, maxFileSize);
    if (reading.status == foundation::AtomicFile::ReadStatus::missing)
        fatalError("Could not locate file named " + name);
    if (reading.status != foundation::AtomicFile::ReadStatus::read)
        fatalError("Unable to read link settings from " + name);

    std::istringstream lines(std::move(reading.contents));
    const auto table = StringTable::parse(lines);
    std::map<std::string, std::string, std::less<>> values;
    for (auto setting : settingNames) {
        auto value = table.text(setting);
        if (!value) fatalError("Link setting " + std::string(setting) + " is missing from " + name);
        values.emplace(setting, std::move(*value));
    }
    return LinkSettings(std::move(values));
}

const std::string& LinkSettings::text(std::string_view name) const {
    // Every name asked for is one of settingNames, all of which load() required.
    return values_.find(name)->second;
}

const std::string& LinkSettings::webAddress(std::string_view name) const {
    const auto& value = text(name);
    if (!ui::isWebURL(value))
        fatalError("Link setting " + std::string(name) + " is not a web address: \"" + value + "\"");
    return value;
}

}  // namespace vistrel
