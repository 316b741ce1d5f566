/*
 * Picks a Windows ANSI code page from a POSIX locale name, and reads such a name from the
 * environment. The name is cut into language, territory and modifier; Chinese and the script
 * modifiers are decided before the table, which holds one code page for each language.
 */
#include "platform/ansi_code_page.h"

#include <cstdlib>
#include <string_view>

namespace {

struct TLanguageCodePage {
  std::string_view Language;  // ISO 639 code
  int CodePage;
};

// Languages written in a script of their own code page. Serbian and
// Bosnian, Azerbaijani and Uzbek are written in either script; the table
// gives the one their locales use without a modifier.
constexpr TLanguageCodePage Languages[] = {
    {"sq", 1250},  {"hr", 1250},  {"cs", 1250},  {"hu", 1250},  {"pl", 1250},  {"ro", 1250},  {"sk", 1250},
    {"sl", 1250},  {"tk", 1250},  {"bs", 1250},  {"sr", 1251},  {"ba", 1251},  {"be", 1251},  {"bg", 1251},
    {"kk", 1251},  {"ky", 1251},  {"mk", 1251},  {"mn", 1251},  {"ru", 1251},  {"sah", 1251}, {"tg", 1251},
    {"tt", 1251},  {"uk", 1251},  {"el", 1253},  {"tr", 1254},  {"az", 1254},  {"uz", 1254},  {"he", 1255},
    {"yi", 1255},  {"ar", 1256},  {"ckb", 1256}, {"fa", 1256},  {"ps", 1256},  {"ur", 1256},  {"ug", 1256},
    {"et", 1257},  {"lv", 1257},  {"lt", 1257},  {"vi", 1258},  {"th", 874},   {"ja", 932},   {"ko", 949},
};

}  // namespace

int AnsiCodePageForLocale(const std::string& LocaleName) {
  // language[_territory][.charset][@modifier]
  const std::string_view name(LocaleName);
  // "sr_RS@latin" gives language "sr", territory "RS" and modifier "latin". A name without
  // separators, such as "C", is taken whole as the language.
  const std::string_view language = name.substr(0, name.find_first_of("_.@"));
  const std::size_t underscore = name.find('_');
  // Two characters are enough, and they leave out a charset: "zh_TW.UTF-8" gives "TW".
  const std::string_view territory =
      underscore == std::string_view::npos ? std::string_view() : name.substr(underscore + 1, 2);
  const std::size_t at = name.find('@');
  const std::string_view modifier = at == std::string_view::npos ? std::string_view() : name.substr(at + 1);

  // Chinese depends on territory: zh_TW gives 950, while zh_CN and plain "zh" give 936.
  if (language == "zh") return territory == "TW" || territory == "HK" || territory == "MO" ? 950 : 936;
  // Must precede the table search, which would give Serbian 1251 whatever its modifier.
  if (modifier == "latin" && (language == "sr" || language == "bs")) return 1250;
  // Other languages with this modifier go on to the table.
  if (modifier == "cyrillic") {
    if (language == "sr" || language == "bs" || language == "az" || language == "uz") return 1251;
  }
  for (const TLanguageCodePage& entry : Languages)
    if (entry.Language == language) return entry.CodePage;
  return 1252;
}

std::string RegionalLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset, so the next one is tried.
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "C";
}
