// The regional names as the C library's locale data gives them, in the
// code page of their language. The locales are those scripts/deps
// generates.

#include "platform/regional_names.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/regional_names_cases.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::ScopedEnv;

RegionalNames ReadUnder(const char* Locale) {
  ScopedEnv all("LC_ALL", Locale);
  return ReadSystemRegionalNames();
}

// Each language's names, nominative, in its code page: the same table as
// the Windows test's. The C library writes the Russian names with a
// capital.
TEST(RegionalNamesTest, EachLanguageGivesItsNamesInItsCodePage) {
  for (const TLanguageNames& language : LanguageNames) {
    SCOPED_TRACE(language.Locale);
    const RegionalNames names = ReadUnder((std::string(language.Locale) + ".UTF-8").c_str());
    const auto asWritten = [&language](const char* Name) {
      return language.CapitalsFromTheCLibrary ? WithCyrillicCapital(Name) : std::string(Name);
    };
    EXPECT_EQ(names.CodePage, language.CodePage);
    for (std::size_t day = 0; day < 7; ++day) EXPECT_EQ(names.LongDayNames[day], asWritten(language.Days[day])) << day;
    for (std::size_t month = 0; month < 12; ++month)
      EXPECT_EQ(names.LongMonthNames[month], asWritten(language.Months[month])) << month;
  }
}

// Where the language's code page lacks some letter of a name, or the
// language has none (Hindi reads as code page 1252), every name is UTF-8.
TEST(RegionalNamesTest, NamesTheirCodePageCannotHoldAreUtf8) {
  struct Case {
    const char* Locale;
    int CodePage;
    const char* Why;
  };
  const Case cases[] = {
      {"fa_IR.UTF-8", 65001, "code page 1256 has no Persian yeh"},
      {"kk_KZ.UTF-8", 65001, "code page 1251 has no Kazakh letters"},
      {"az_AZ.UTF-8", 65001, "code page 1254 has no schwa"},
      {"hy_AM.UTF-8", 65001, "no code page of its own"},
      {"ru_RU.UTF-8", 1251, "code page 1251 holds them all"},
      {"zh_CN.UTF-8", 936, "code page 936 holds them all"},
      {"fr_FR.UTF-8", 1252, "code page 1252 holds them all"},
  };
  for (const Case& c : cases) {
    const ScopedEnv all("LC_ALL", c.Locale);
    const RegionalNames names = ReadSystemRegionalNames();
    EXPECT_EQ(names.CodePage, c.CodePage) << c.Locale << ": " << c.Why;
    EXPECT_EQ(names.Locale, c.Locale);
  }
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

// Every name of each locale the tests run under is there whole: in its
// own code page, or in UTF-8 where that code page lacks a letter, with
// nothing left over as "?".
TEST(RegionalNamesTest, EveryEntryIsFilledAndFitsItsCodePage) {
  for (const char* locale :
       {"fr_FR.UTF-8", "de_DE.UTF-8", "pl_PL.UTF-8", "cs_CZ.UTF-8", "ru_RU.UTF-8", "uk_UA.UTF-8", "el_GR.UTF-8",
        "tr_TR.UTF-8", "he_IL.UTF-8", "ar_EG.UTF-8", "ja_JP.UTF-8", "th_TH.UTF-8", "fa_IR.UTF-8", "ur_PK.UTF-8",
        "ckb_IQ.UTF-8", "kk_KZ.UTF-8", "mn_MN.UTF-8", "az_AZ.UTF-8", "ro_RO.UTF-8", "hi_IN.UTF-8", "ka_GE.UTF-8",
        "hy_AM.UTF-8", "vi_VN.UTF-8", "ko_KR.UTF-8", "zh_CN.UTF-8"}) {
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
