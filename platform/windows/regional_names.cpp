// The regional names on Windows: the user's long day and month names from
// the regional settings, already in the system's ANSI code page.

#include <windows.h>

#include <string>

#include "platform/regional_names.h"

namespace {

// One name of the user's regional settings; "" when the call fails or the
// name does not fit the 256 bytes it is read into.
std::string LocaleText(LCTYPE Item) {
  char buffer[256];
  const int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, Item, buffer, sizeof buffer);
  return length > 1 ? std::string(buffer, static_cast<std::size_t>(length - 1)) : std::string();
}

}  // namespace

RegionalNames ReadSystemRegionalNames() {
  RegionalNames names;
  names.CodePage = static_cast<int>(GetACP());
  // The day constants count from Monday: Sunday is LOCALE_SDAYNAME7.
  for (std::size_t day = 0; day < names.LongDayNames.size(); ++day)
    names.LongDayNames[day] = LocaleText(LOCALE_SDAYNAME1 + static_cast<LCTYPE>((day + 6) % 7));
  for (std::size_t month = 0; month < names.LongMonthNames.size(); ++month)
    names.LongMonthNames[month] = LocaleText(LOCALE_SMONTHNAME1 + static_cast<LCTYPE>(month));
  return names;
}
