#include "calendar/ui/regional_names.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/engine/names.h"
#include "calendar/ui/ansi_codepage.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::ScopedEnv;

// The regional names with the environment pointing at one locale. The
// names are read from the environment at each call, unlike Qt's system
// locale, which keeps the first one it saw.
RegionalNames ReadUnder(const char* Locale) {
  ScopedEnv all("LC_ALL", Locale);
  return ReadSystemRegionalNames();
}

TEST(RegionalNamesTest, FrenchNamesAreCodePage1252AndMonthsGetCapitals) {
  const RegionalNames names = ReadUnder("fr_FR.UTF-8");
  EXPECT_EQ(names.LongDayNames[0], "dimanche");
  EXPECT_EQ(names.LongDayNames[1], "lundi");
  EXPECT_EQ(names.LongMonthNames[0], "janvier");
  EXPECT_EQ(names.LongMonthNames[1], "f\xe9vrier");
  EXPECT_EQ(names.LongMonthNames[7], "ao\xfbt");
  EXPECT_EQ(names.LongMonthNames[11], "d\xe9" "cembre");

  const MonthNameTable months = FillMonthNames(true, names);
  EXPECT_EQ(months[0], "Janvier");
  EXPECT_EQ(months[1], "F\xe9vrier");
  EXPECT_EQ(FillDayNames(true, names)[1], "lundi");
}

TEST(RegionalNamesTest, PolishMonthsAreNominativeInCodePage1250) {
  const RegionalNames names = ReadUnder("pl_PL.UTF-8");
  EXPECT_EQ(names.LongMonthNames[0], "stycze\xf1");  // not the genitive "stycznia"
  EXPECT_EQ(names.LongMonthNames[1], "luty");
  EXPECT_EQ(names.LongMonthNames[9], "pa\x9f" "dziernik");
  EXPECT_EQ(names.LongDayNames[0], "niedziela");
  EXPECT_EQ(names.LongDayNames[3], "\x9c" "roda");
  EXPECT_EQ(FillMonthNames(true, names)[0], "Stycze\xf1");
}

TEST(RegionalNamesTest, RussianNamesAreCodePage1251AndKeepTheirFirstByte) {
  const RegionalNames names = ReadUnder("ru_RU.UTF-8");
  EXPECT_EQ(names.LongMonthNames[0], "\xff\xed\xe2\xe0\xf0\xfc");
  EXPECT_EQ(names.LongMonthNames[1], "\xf4\xe5\xe2\xf0\xe0\xeb\xfc");
  EXPECT_EQ(names.LongDayNames[0], "\xe2\xee\xf1\xea\xf0\xe5\xf1\xe5\xed\xfc\xe5");
  EXPECT_EQ(FillMonthNames(true, names)[0], names.LongMonthNames[0]);
}

TEST(RegionalNamesTest, TheCLocaleGivesTheEnglishNames) {
  const RegionalNames names = ReadRegionalNames(QLocale::c());
  EXPECT_EQ(names.LongDayNames, EnglishDayNames());
  EXPECT_EQ(names.LongMonthNames, EnglishMonthNames());
}

TEST(RegionalNamesTest, EveryEntryIsFilledForEachLocale) {
  for (const char* locale : {"fr_FR", "pl_PL", "ru_RU", "de_DE", "el_GR", "ja_JP", "zh_TW", "vi_VN", "ar_EG"}) {
    const RegionalNames names = ReadRegionalNames(QLocale(QString::fromLatin1(locale)));
    for (const std::string& name : names.LongDayNames) EXPECT_FALSE(name.empty()) << locale;
    for (const std::string& name : names.LongMonthNames) {
      EXPECT_FALSE(name.empty()) << locale;
      EXPECT_EQ(name.find('?'), std::string::npos) << locale << ": a character its own code page lacks";
    }
  }
}

// Qt's system locale reads the environment once per process, so each case
// runs in a child process started afresh with its environment. The names
// must be Qt's system-locale names, in the code page of their own
// language, also when the names' locale (LC_TIME) and the rest (LANG)
// differ.
struct SystemLocaleCase {
  const char* All;
  const char* Time;
  const char* Lang;
  const char* January;
};

// The child's check; prints what differs and exits 0 when nothing does.
[[noreturn]] void CheckSystemNamesAndExit(const char* January) {
  const QLocale system = QLocale::system();
  const RegionalNames names = ReadSystemRegionalNames();
  bool same = names.LongMonthNames[0] == January && CurrentAnsiCodePage() == AnsiCodePageFor(SystemTimeLocale());
  for (int day = 0; day < 7; ++day)
    same = same && FromAnsi(names.LongDayNames[day]) == system.dayName(day == 0 ? 7 : day, QLocale::LongFormat);
  for (int month = 0; month < 12; ++month)
    same = same && FromAnsi(names.LongMonthNames[month]) == system.standaloneMonthName(month + 1, QLocale::LongFormat);
  if (!same)
    std::fprintf(stderr, "January read as \"%s\" (code page %d), Qt's system locale gives \"%s\"\n",
                 names.LongMonthNames[0].c_str(), CurrentAnsiCodePage(),
                 qPrintable(system.standaloneMonthName(1, QLocale::LongFormat)));
  std::exit(same ? 0 : 1);
}

TEST(SystemLocaleTest, NamesAreQtSystemLocaleNamesInTheirCodePage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, not a fork
  const SystemLocaleCase cases[] = {
      {"fr_FR.UTF-8", "", "", "janvier"},
      {"pl_PL.UTF-8", "", "", "stycze\xf1"},
      {"ru_RU.UTF-8", "", "", "\xff\xed\xe2\xe0\xf0\xfc"},
      {"", "ru_RU.UTF-8", "fr_FR.UTF-8", "\xff\xed\xe2\xe0\xf0\xfc"},
  };
  for (const SystemLocaleCase& c : cases) {
    ScopedEnv all("LC_ALL", c.All);
    ScopedEnv time("LC_TIME", c.Time);
    ScopedEnv lang("LANG", c.Lang);
    EXPECT_EXIT(CheckSystemNamesAndExit(c.January), testing::ExitedWithCode(0), "")
        << "LC_ALL=" << c.All << " LC_TIME=" << c.Time << " LANG=" << c.Lang;
  }
}

}  // namespace
