// The regional names on Linux: the C library's locale data, read without
// touching the process's own locale.

#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "platform/ansi_code_page.h"
#include "platform/charset.h"
#include "platform/code_page.h"
#include "platform/regional_names.h"

RegionalNames ReadSystemRegionalNames() {
  const std::string localeName = RegionalLocaleName();
  RegionalNames names;
  names.CodePage = AnsiCodePageForLocale(localeName);
  const locale_t locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return names;

  const std::string charset = nl_langinfo_l(CODESET, locale);
  const auto inCodePage = [&](nl_item Item) {
    const char* text = nl_langinfo_l(Item, locale);
    return Utf8ToCodePage(CharsetToUtf8(text, charset), names.CodePage);
  };
  for (std::size_t day = 0; day < names.LongDayNames.size(); ++day)
    names.LongDayNames[day] = inCodePage(static_cast<nl_item>(DAY_1 + day));
  // The alternative month names are the nominative ones ("styczeń", not the
  // "stycznia" of a date).
  for (std::size_t month = 0; month < names.LongMonthNames.size(); ++month)
    names.LongMonthNames[month] = inCodePage(static_cast<nl_item>(ALTMON_1 + month));
  freelocale(locale);
  return names;
}
