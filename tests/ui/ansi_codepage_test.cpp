/*
 * Checks which ANSI code page belongs to a locale, and which locale the environment selects. The
 * first test runs a table of locale names through the lookup, then converts a short text, so a
 * code page the converter does not know fails as well. The second sets three environment variables
 * before each query. They are shared by the whole process, so scoped objects put them back after
 * every round.
 */
#include "calendar/ui/ansi_codepage.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <string>

#include "tests/support/test_support.h"

namespace {

using testing_support::ScopedEnv;

TEST(AnsiCodePageTest, FollowsLanguageAndScript) {
  struct Case {
    const char* Locale;
    int CodePage;
  };
  // Script outranks language: Serbian gives 1250 in Latin and 1251 in Cyrillic. An encoding suffix
  // such as .UTF-8 changes nothing.
  const Case cases[] = {
      {"fr_FR", 1252},      {"de_DE", 1252},      {"en_US", 1252},  {"C", 1252},
      {"hi_IN", 1252},      {"pl_PL", 1250},      {"cs_CZ", 1250},  {"hu_HU", 1250},
      {"sr_Latn_RS", 1250}, {"sr_Cyrl_RS", 1251}, {"ru_RU", 1251},  {"uk_UA", 1251},
      {"bg_BG", 1251},      {"el_GR", 1253},      {"tr_TR", 1254},  {"az_Latn_AZ", 1254},
      {"az_Cyrl_AZ", 1251}, {"he_IL", 1255},      {"ar_EG", 1256},  {"fa_IR", 1256},
      {"lt_LT", 1257},      {"lv_LV", 1257},      {"et_EE", 1257},  {"vi_VN", 1258},
      {"th_TH", 874},       {"ja_JP", 932},       {"zh_CN", 936},   {"zh_TW", 950},
      {"zh_HK", 950},       {"ko_KR", 949},       {"fr_FR.UTF-8", 1252},
  };
  for (const Case& c : cases) {
    const int codePage = AnsiCodePageFor(QLocale(QString::fromLatin1(c.Locale)));
    EXPECT_EQ(codePage, c.CodePage) << c.Locale;
    EXPECT_EQ(ToAnsi(QStringLiteral("Az"), codePage), "Az") << "iconv cannot use " << codePage;
  }
}

struct EnvironmentCase {
  const char* All;
  const char* Time;
  const char* Lang;
  const char* Expected;
};

TEST(SystemTimeLocaleTest, TakesLcAllThenLcTimeThenLang) {
  // An empty variable counts as not set and passes the choice on; with all three empty the locale
  // is C.
  const EnvironmentCase cases[] = {
      {"pl_PL.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "pl_PL"},
      {"", "ru_RU.UTF-8", "fr_FR.UTF-8", "ru_RU"},
      {"", "", "fr_FR.UTF-8", "fr_FR"},
      {"", "", "", "C"},
  };
  for (const EnvironmentCase& c : cases) {
    ScopedEnv all("LC_ALL", c.All);
    ScopedEnv time("LC_TIME", c.Time);
    ScopedEnv lang("LANG", c.Lang);
    EXPECT_EQ(SystemTimeLocale().name(), QString::fromLatin1(c.Expected))
        << "LC_ALL=" << c.All << " LC_TIME=" << c.Time << " LANG=" << c.Lang;
  }
}

}  // namespace
