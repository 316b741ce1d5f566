// The regional names on Windows: the user's long day and month names from
// the regional settings, read in Unicode and put into the system's ANSI
// code page where it holds them all exactly.

#include <windows.h>

#include <string>

#include "platform/regional_names.h"
#include "platform/windows/wide_text.h"

namespace {

// One name of the user's regional settings, in UTF-8; "" when the call
// fails or the name does not fit the 256 characters it is read into.
std::string LocaleText(LCTYPE Item) {
  wchar_t buffer[256];
  const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, Item, buffer, 256);
  return length > 1 ? WideToUtf8(std::wstring_view(buffer, static_cast<std::size_t>(length - 1))) : std::string();
}

std::string UsersLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = L"";
  const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  return length > 1 ? WideToUtf8(std::wstring_view(name, static_cast<std::size_t>(length - 1))) : std::string();
}

}  // namespace

RegionalNames ReadSystemRegionalNames() {
  RegionalNames names;
  names.Locale = UsersLocaleName();
  // The day constants count from Monday: Sunday is LOCALE_SDAYNAME7.
  for (std::size_t day = 0; day < names.LongDayNames.size(); ++day)
    names.LongDayNames[day] = LocaleText(LOCALE_SDAYNAME1 + static_cast<LCTYPE>((day + 6) % 7));
  for (std::size_t month = 0; month < names.LongMonthNames.size(); ++month)
    names.LongMonthNames[month] = LocaleText(LOCALE_SMONTHNAME1 + static_cast<LCTYPE>(month));
  return InCodePageIfExact(std::move(names), static_cast<int>(GetACP()));
}
