/*
 * Finds the string table of the user's language and gives texts from it by key. Each accessor
 * below reads its text once and keeps it for the process. A preferred language is looked for in
 * full and by its part before "-", and English comes last. A text the table lacks shows its key. A
 * table with a fault is reported once per file and does not stop the program. Doubled percent
 * signs are made single in every text.
 */
#include "resources/LocalizedStrings.h"

#include <filesystem>
#include <string>
#include <vector>

#include "ResourceFault.h"
#include "foundation/Locale.h"
#include "resources/BundleToken.h"
#include "resources/StringTable.h"

namespace vistrel {

// The tables of one language live in strings/<language>/<table>.strings. A preferred language is
// tried as it stands ("pt-BR") and by its language alone ("pt"); English is the fallback.
std::filesystem::path stringTableFile(std::string_view table) {
    const auto strings = BundleToken::bundle().resourcePath() / "strings";
    const std::string fileName = std::string(table) + ".strings";
    // For preferred languages "pt-BR" and "fr" the candidates are pt-BR, pt, fr, fr, en. A
    // language without "-" is tried twice, since substr up to npos gives it whole.
    std::vector<std::string> candidates;
    for (const auto& language : foundation::Locale::preferredLanguages()) {
        candidates.push_back(language);
        candidates.push_back(language.substr(0, language.find('-')));
    }
    candidates.push_back("en");
    for (const auto& language : candidates) {
        // A candidate that is empty or holds "/" or ".." is skipped, so every folder tried is a
        // direct child of strings.
        if (language.empty() || language.find('/') != std::string::npos ||
            language.find("..") != std::string::npos)
            continue;
        std::error_code error;
        const auto file = strings / language / fileName;
        // The error code keeps a failed check from throwing; such a candidate counts as absent.
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    // When no candidate has a regular file, the English path is still returned. Loading it then
    // reports what is wrong.
    return strings / "en" / fileName;
}

// Each "%%" becomes "%". "100%%" gives "100%". "%%%" gives "%%": the first pair becomes one sign,
// then the third sign is copied as it stands.
std::string collapsePercentSigns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
    }
    return out;
}

std::string localizedString(std::string_view key, std::string_view table) {
    const auto file = stringTableFile(table);
    const auto strings = StringTable::load(file);
    // The table's texts are still used after a fault. The report names the file once per process,
    // however many keys are asked for.
    if (!strings.problem().empty())
        reportResourceFault(file, "string table " + file.string() + " " + strings.problem() +
                                      "; the texts it lacks show their keys");
    const auto text = strings.text(key);
    // The key itself is shown for a missing text, and it goes through the same percent collapsing.
    return collapsePercentSigns(text ? *text : std::string(key));
}

// Function-local statics are built once, on the first call, so a language change later in the
// process does not change these texts.
const std::string& LocalizedStrings::cancel() {
    static const std::string text = localizedString("cancel", "General");
    return text;
}

const std::string& LocalizedStrings::done() {
    static const std::string text = localizedString("done", "General");
    return text;
}

const std::string& LocalizedStrings::instagram() {
    static const std::string text = localizedString("instagram", "General");
    return text;
}

const std::string& LocalizedStrings::next() {
    static const std::string text = localizedString("next", "General");
    return text;
}

const std::string& LocalizedStrings::no() {
    static const std::string text = localizedString("no", "General");
    return text;
}

const std::string& LocalizedStrings::ok() {
    static const std::string text = localizedString("ok", "General");
    return text;
}

const std::string& LocalizedStrings::settings() {
    static const std::string text = localizedString("settings", "General");
    return text;
}

const std::string& LocalizedStrings::share() {
    static const std::string text = localizedString("share", "General");
    return text;
}

const std::string& LocalizedStrings::vibration() {
    static const std::string text = localizedString("vibration", "General");
    return text;
}

const std::string& LocalizedStrings::yes() {
    static const std::string text = localizedString("yes", "General");
    return text;
}

const std::string& LocalizedStrings::areYouSure() {
    static const std::string text = localizedString("are.you.sure", "General");
    return text;
}

const std::string& LocalizedStrings::privacyPolicy() {
    static const std::string text = localizedString("privacy.policy", "General");
    return text;
}

const std::string& LocalizedStrings::rateApp() {
    static const std::string text = localizedString("rate.app", "General");
    return text;
}

const std::string& LocalizedStrings::termsOfUse() {
    static const std::string text = localizedString("terms.of.use", "General");
    return text;
}

// These two read the "Project" table, and every other accessor reads "General".
const std::string& LocalizedStrings::testDisclaimer() {
    static const std::string text = localizedString("test.disclaimer", "Project");
    return text;
}

const std::string& LocalizedStrings::testFurtherConsultation() {
    static const std::string text = localizedString("test.further.consultation", "Project");
    return text;
}

}  // namespace vistrel
