#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vistrel {

// The text of `key` in the string table `table` ("General", "Project") of the bundle, in the
// first preferred language that has the table, else English. A key missing from the table gives
// the key itself. The only formatting applied is "%%" -> "%": a table text is never a format.
// A table that is missing or damaged is reported once on standard error; the texts it lacks show
// their keys.
std::string localizedString(std::string_view key, std::string_view table);

// The file the table `table` is read from: strings/<language>/<table>.strings of the bundle, for
// the first preferred language that has it, else English.
std::filesystem::path stringTableFile(std::string_view table);

// "%%" becomes "%"; every other character, a lone "%" included, stays as it is.
std::string collapsePercentSigns(std::string_view text);

// The texts of the two tables, each read once, on first use, and kept for the process.
struct LocalizedStrings {
    static const std::string& cancel();
    static const std::string& done();
    static const std::string& instagram();
    static const std::string& next();
    static const std::string& no();
    static const std::string& ok();
    static const std::string& settings();
    static const std::string& share();
    static const std::string& vibration();
    static const std::string& yes();
    static const std::string& areYouSure();
    static const std::string& privacyPolicy();
    static const std::string& rateApp();
    static const std::string& termsOfUse();
    static const std::string& testDisclaimer();
    static const std::string& testFurtherConsultation();
};

}  // namespace vistrel
