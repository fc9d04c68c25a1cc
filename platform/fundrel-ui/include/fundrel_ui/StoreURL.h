#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fundrel_ui {

// The phone store's web link to an application's page, with the provider token and campaign of a
// campaign link: https://apps.apple.com/app/id<appId>?pt=<provider>&ct=<campaign>&mt=8. The
// provider and campaign are percent-encoded; an empty one is left out. No link when `appId` is
// empty or not all decimal digits.
std::optional<std::string> storeURL(std::string_view appId, std::string_view provider,
                                    std::string_view campaign);

// The store's link to the page where the user rates the application:
// https://apps.apple.com/app/id<appId>?action=write-review. No link for an empty or non-numeric id.
std::optional<std::string> storeRateURL(std::string_view appId);

// `text` with every byte outside the unreserved characters of a URL (letters, digits, "-", ".",
// "_", "~") written as "%XX" in upper-case hexadecimal.
std::string percentEncoded(std::string_view text);

}  // namespace fundrel_ui
