// The regional names as Windows gives them, in the code page of the
// user's language. Run once per language, under wine with LC_ALL set to
// fr_FR.UTF-8, pl_PL.UTF-8 or ru_RU.UTF-8 (wine makes it the user's
// locale and picks the ANSI code page that goes with it).
//
// The names are written here byte by byte from each language's words and
// its code page's table: 1252 é E9, û FB; 1250 ą B9, ł B3, ń F1, ś 9C,
// ź 9F; 1251 а to я E0 to FF in alphabetical order. As wine's locale
// data has them, every name is in lower case; Windows itself writes the
// Russian months with a capital (Январь, C0 ... for А), which the test
// takes too.

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/regional_names.h"

namespace {

struct TLanguageNames {
  LANGID Language;
  int CodePage;
  std::array<const char*, 7> Days;     // Sunday first
  std::array<const char*, 12> Months;  // January first, nominative
  bool MonthsMayBeCapitalized;
};

const TLanguageNames Languages[] = {
    {LANG_FRENCH, 1252,
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
     {"janvier", "f\xe9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\xfbt", "septembre", "octobre",
      "novembre", "d\xe9" "cembre"},
     false},
    {LANG_POLISH, 1250,
     {"niedziela", "poniedzia\xb3" "ek", "wtorek", "\x9c" "roda", "czwartek", "pi\xb9tek", "sobota"},
     {"stycze\xf1", "luty", "marzec", "kwiecie\xf1", "maj", "czerwiec", "lipiec", "sierpie\xf1", "wrzesie\xf1",
      "pa\x9f" "dziernik", "listopad", "grudzie\xf1"},
     false},
    {LANG_RUSSIAN, 1251,
     {"\xe2\xee\xf1\xea\xf0\xe5\xf1\xe5\xed\xfc\xe5",  // воскресенье
      "\xef\xee\xed\xe5\xe4\xe5\xeb\xfc\xed\xe8\xea",  // понедельник
      "\xe2\xf2\xee\xf0\xed\xe8\xea",                  // вторник
      "\xf1\xf0\xe5\xe4\xe0",                          // среда
      "\xf7\xe5\xf2\xe2\xe5\xf0\xe3",                  // четверг
      "\xef\xff\xf2\xed\xe8\xf6\xe0",                  // пятница
      "\xf1\xf3\xe1\xe1\xee\xf2\xe0"},                 // суббота
     {"\xff\xed\xe2\xe0\xf0\xfc",                      // январь
      "\xf4\xe5\xe2\xf0\xe0\xeb\xfc",                  // февраль
      "\xec\xe0\xf0\xf2",                              // март
      "\xe0\xef\xf0\xe5\xeb\xfc",                      // апрель
      "\xec\xe0\xe9",                                  // май
      "\xe8\xfe\xed\xfc",                              // июнь
      "\xe8\xfe\xeb\xfc",                              // июль
      "\xe0\xe2\xe3\xf3\xf1\xf2",                      // август
      "\xf1\xe5\xed\xf2\xff\xe1\xf0\xfc",              // сентябрь
      "\xee\xea\xf2\xff\xe1\xf0\xfc",                  // октябрь
      "\xed\xee\xff\xe1\xf0\xfc",                      // ноябрь
      "\xe4\xe5\xea\xe0\xe1\xf0\xfc"},                 // декабрь
     true},
};

// Name with its first letter, a lower-case Cyrillic one, made capital.
std::string Capitalized(std::string Name) {
  if (!Name.empty()) Name[0] = static_cast<char>(static_cast<unsigned char>(Name[0]) - 0x20);
  return Name;
}

TEST(WindowsRegionalNamesTest, TheUsersLanguageGivesItsNamesInItsCodePage) {
  const LANGID language = PRIMARYLANGID(LANGIDFROMLCID(GetUserDefaultLCID()));
  const TLanguageNames* expected = nullptr;
  for (const TLanguageNames& names : Languages)
    if (names.Language == language) expected = &names;
  ASSERT_NE(expected, nullptr) << "run with LC_ALL=fr_FR.UTF-8, pl_PL.UTF-8 or ru_RU.UTF-8; the language is "
                               << language;

  const RegionalNames names = ReadSystemRegionalNames();
  EXPECT_EQ(names.CodePage, expected->CodePage);
  EXPECT_EQ(static_cast<int>(GetACP()), expected->CodePage);
  for (std::size_t day = 0; day < 7; ++day) EXPECT_EQ(names.LongDayNames[day], expected->Days[day]) << day;
  for (std::size_t month = 0; month < 12; ++month) {
    const std::string& name = names.LongMonthNames[month];
    if (expected->MonthsMayBeCapitalized && name == Capitalized(expected->Months[month])) continue;
    EXPECT_EQ(name, expected->Months[month]) << month;
  }
}

}  // namespace
