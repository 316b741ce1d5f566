/*
 * Checks the two steps that lead from the environment to an ANSI code page: picking the locale's
 * name from three variables, and turning such a name into a number. Each step has its own table of
 * cases, so the mapping is tested without touching the environment. A failure prints the input of
 * its case.
 */
#include "platform/ansi_code_page.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using testing_support::ScopedEnv;

// A script after "@" outweighs the language's usual code page: sr_RS gives 1251 but sr_RS@latin
// 1250. The territory decides for Chinese, with zh_CN 936 and zh_TW 950.
TEST(AnsiCodePageTest, FollowsTheLocalesLanguageAndScript) {
  struct Case {
    const char* Locale;
    int CodePage;
  } const Cases[] = {
      {"fr_FR.UTF-8", 1252}, {"de_DE", 1252},        {"en_US.UTF-8", 1252}, {"C", 1252},
      {"POSIX", 1252},       {"hi_IN", 1252},        {"pl_PL.UTF-8", 1250}, {"cs_CZ", 1250},
      {"hu_HU", 1250},       {"sr_RS@latin", 1250},  {"sr_RS", 1251},       {"ru_RU.UTF-8", 1251},
      {"uk_UA", 1251},       {"bg_BG", 1251},        {"el_GR.UTF-8", 1253}, {"tr_TR", 1254},
      {"az_AZ", 1254},       {"az_AZ@cyrillic", 1251}, {"uz_UZ@cyrillic", 1251}, {"he_IL", 1255},
      {"ar_EG.UTF-8", 1256}, {"fa_IR", 1256},        {"lt_LT", 1257},       {"lv_LV", 1257},
      {"et_EE", 1257},       {"vi_VN", 1258},        {"th_TH.UTF-8", 874},  {"ja_JP.UTF-8", 932},
      {"zh_CN.UTF-8", 936},  {"zh_SG", 936},         {"zh_TW.UTF-8", 950},  {"zh_HK", 950},
      {"ko_KR.EUC-KR", 949}, {"sah_RU", 1251},       {"ckb_IQ", 1256},      {"", 1252},
  };
  for (const Case& c : Cases) EXPECT_EQ(AnsiCodePageForLocale(c.Locale), c.CodePage) << c.Locale;
}

TEST(RegionalLocaleNameTest, TakesLcAllThenLcTimeThenLang) {
  struct Case {
    const char* All;
    const char* Time;
    const char* Lang;
    const char* Expected;
  } const Cases[] = {
      {"pl_PL.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "pl_PL.UTF-8"},
      {"", "ru_RU.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"},
      {"", "", "fr_FR.UTF-8", "fr_FR.UTF-8"},
      {"", "", "", "C"},
  };
  for (const Case& c : Cases) {
    // All three are set for each case, so that the locale of whoever runs the tests cannot decide
    // the result.
    ScopedEnv all("LC_ALL", c.All);
    ScopedEnv time("LC_TIME", c.Time);
    ScopedEnv lang("LANG", c.Lang);
    EXPECT_EQ(RegionalLocaleName(), c.Expected) << "LC_ALL=" << c.All << " LC_TIME=" << c.Time << " LANG=" << c.Lang;
  }
}

}  // namespace
