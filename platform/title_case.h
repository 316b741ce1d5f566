#pragma once
// Raising the first letter of a text to a capital, by Unicode's rules for
// the language: "únor" becomes "Únor", "березень" "Березень", and under
// Azerbaijani or Turkish "iyun" becomes "İyun". On Linux ICU does it,
// loaded with the fonts' module the first time a text needs it; on
// Windows the system's own title casing.

#include <string>
#include <string_view>

// Utf8Text with its first letter in title case under Locale (a locale
// name as RegionalNames::Locale holds it: "az_AZ.UTF-8", "az-Latn-AZ"),
// everything after it as it was. A text whose first letter has no
// capital, or that starts with no letter, comes back unchanged.
std::string WithCapitalFirstLetter(std::string_view Utf8Text, const std::string& Locale);
