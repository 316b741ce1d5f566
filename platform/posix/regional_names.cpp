// The regional names on Linux: the C library's locale data, read without
// touching the process's own locale.

#include <langinfo.h>
#include <locale.h>

#include "platform/ansi_code_page.h"
#include "platform/charset.h"
#include "platform/regional_names.h"

RegionalNames ReadSystemRegionalNames() {
  RegionalNames names;
  names.Locale = RegionalLocaleName();
  const int codePage = AnsiCodePageForLocale(names.Locale);
  const locale_t locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, names.Locale.c_str(), static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) {
    names.CodePage = codePage;
    return names;
  }

  const std::string charset = nl_langinfo_l(CODESET, locale);
  const auto inUtf8 = [&](nl_item Item) { return CharsetToUtf8(nl_langinfo_l(Item, locale), charset); };
  for (std::size_t day = 0; day < names.LongDayNames.size(); ++day)
    names.LongDayNames[day] = inUtf8(static_cast<nl_item>(DAY_1 + day));
  // The alternative month names are the nominative ones ("styczeń", not the
  // "stycznia" of a date).
  for (std::size_t month = 0; month < names.LongMonthNames.size(); ++month)
    names.LongMonthNames[month] = inUtf8(static_cast<nl_item>(ALTMON_1 + month));
  freelocale(locale);
  return InCodePageIfExact(std::move(names), codePage);
}
