// The regional names as Windows gives them, in the code page of the
// user's language, or in UTF-8 where it cannot hold them. Run once per
// language of the table, under wine with LC_ALL set to one of its locales
// (wine makes it the user's locale and picks the ANSI code page that goes
// with it: 1250 for Romanian, whose "ț" it lacks, 65001 for Hindi and
// Georgian). As wine's locale data has them, every name is in lower case;
// Windows itself writes the Russian months with a capital, which the test
// takes too.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/regional_names.h"
#include "tests/platform/regional_names_cases.h"

namespace {

// The user's locale as LC_ALL names it ("fr_FR").
std::string UsersLocale() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = L"";
  GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  std::string locale;
  for (const wchar_t* c = name; *c != L'\0'; ++c) locale += *c == L'-' ? '_' : static_cast<char>(*c);
  return locale;
}

TEST(WindowsRegionalNamesTest, TheUsersLanguageGivesItsNamesInItsCodePage) {
  const std::string locale = UsersLocale();
  const TLanguageNames* expected = nullptr;
  for (const TLanguageNames& names : LanguageNames)
    if (locale == names.Locale) expected = &names;
  ASSERT_NE(expected, nullptr) << "run with LC_ALL set to a locale of the table; the locale is " << locale;

  const RegionalNames names = ReadSystemRegionalNames();
  EXPECT_EQ(names.CodePage, expected->CodePage);
  if (expected->CodePage != 65001) {
    EXPECT_EQ(static_cast<int>(GetACP()), expected->CodePage);
  }
  for (std::size_t day = 0; day < 7; ++day) EXPECT_EQ(names.LongDayNames[day], expected->Days[day]) << day;
  for (std::size_t month = 0; month < 12; ++month) {
    const std::string& name = names.LongMonthNames[month];
    if (expected->MonthsMayBeCapitalsOnWindows && name == WithCyrillicCapital(expected->Months[month])) continue;
    EXPECT_EQ(name, expected->Months[month]) << month;
  }
}

}  // namespace
