// The regional names as the C library's locale data gives them, in the
// code page of their language. The locales are those scripts/deps
// generates.

#include "platform/regional_names.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace {

using testing_support::ScopedEnv;

RegionalNames ReadUnder(const char* Locale) {
  ScopedEnv all("LC_ALL", Locale);
  return ReadSystemRegionalNames();
}

TEST(RegionalNamesTest, FrenchNamesAreInCodePage1252) {
  const RegionalNames names = ReadUnder("fr_FR.UTF-8");
  EXPECT_EQ(names.CodePage, 1252);
  EXPECT_EQ(names.LongDayNames[0], "dimanche");
  EXPECT_EQ(names.LongDayNames[1], "lundi");
  EXPECT_EQ(names.LongMonthNames[0], "janvier");
  EXPECT_EQ(names.LongMonthNames[1], "f\xe9vrier");
  EXPECT_EQ(names.LongMonthNames[7], "ao\xfbt");
  EXPECT_EQ(names.LongMonthNames[11], "d\xe9" "cembre");
}

TEST(RegionalNamesTest, PolishMonthsAreNominativeInCodePage1250) {
  const RegionalNames names = ReadUnder("pl_PL.UTF-8");
  EXPECT_EQ(names.CodePage, 1250);
  EXPECT_EQ(names.LongMonthNames[0], "stycze\xf1");  // not the genitive "stycznia" of a date
  EXPECT_EQ(names.LongMonthNames[1], "luty");
  EXPECT_EQ(names.LongMonthNames[9], "pa\x9f" "dziernik");
  EXPECT_EQ(names.LongDayNames[0], "niedziela");
  EXPECT_EQ(names.LongDayNames[3], "\x9c" "roda");
}

TEST(RegionalNamesTest, RussianNamesAreInCodePage1251) {
  const RegionalNames names = ReadUnder("ru_RU.UTF-8");
  EXPECT_EQ(names.CodePage, 1251);
  EXPECT_EQ(names.LongMonthNames[0], "\xdf\xed\xe2\xe0\xf0\xfc");  // Январь, nominative
  EXPECT_EQ(names.LongDayNames[0], "\xc2\xee\xf1\xea\xf0\xe5\xf1\xe5\xed\xfc\xe5");  // Воскресенье
}

TEST(RegionalNamesTest, TheCLocaleGivesTheEnglishNames) {
  const RegionalNames names = ReadUnder("C");
  EXPECT_EQ(names.CodePage, 1252);
  EXPECT_EQ(names.LongDayNames[0], "Sunday");
  EXPECT_EQ(names.LongDayNames[6], "Saturday");
  EXPECT_EQ(names.LongMonthNames[0], "January");
  EXPECT_EQ(names.LongMonthNames[11], "December");
}

TEST(RegionalNamesTest, ALocaleThatIsNotInstalledGivesNoNames) {
  const RegionalNames names = ReadUnder("xx_XX.UTF-8");
  for (const std::string& name : names.LongDayNames) EXPECT_EQ(name, "");
  for (const std::string& name : names.LongMonthNames) EXPECT_EQ(name, "");
}

// Every name of each locale the tests run under fits its own code page,
// with nothing left over as "?".
TEST(RegionalNamesTest, EveryEntryIsFilledAndFitsItsCodePage) {
  for (const char* locale : {"fr_FR.UTF-8", "de_DE.UTF-8", "pl_PL.UTF-8", "cs_CZ.UTF-8", "ru_RU.UTF-8", "uk_UA.UTF-8",
                             "el_GR.UTF-8", "tr_TR.UTF-8", "he_IL.UTF-8", "ar_EG.UTF-8", "ja_JP.UTF-8", "th_TH.UTF-8"}) {
    const RegionalNames names = ReadUnder(locale);
    for (const std::string& name : names.LongDayNames) {
      EXPECT_FALSE(name.empty()) << locale;
      EXPECT_EQ(name.find('?'), std::string::npos) << locale << ": " << name;
    }
    for (const std::string& name : names.LongMonthNames) {
      EXPECT_FALSE(name.empty()) << locale;
      EXPECT_EQ(name.find('?'), std::string::npos) << locale << ": " << name;
    }
  }
}

}  // namespace
