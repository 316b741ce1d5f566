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
    const char* CodePage;
  };
  const Case cases[] = {
      {"fr_FR", "CP1252"},      {"de_DE", "CP1252"},      {"en_US", "CP1252"},  {"C", "CP1252"},
      {"hi_IN", "CP1252"},      {"pl_PL", "CP1250"},      {"cs_CZ", "CP1250"},  {"hu_HU", "CP1250"},
      {"sr_Latn_RS", "CP1250"}, {"sr_Cyrl_RS", "CP1251"}, {"ru_RU", "CP1251"},  {"uk_UA", "CP1251"},
      {"bg_BG", "CP1251"},      {"el_GR", "CP1253"},      {"tr_TR", "CP1254"},  {"az_Latn_AZ", "CP1254"},
      {"az_Cyrl_AZ", "CP1251"}, {"he_IL", "CP1255"},      {"ar_EG", "CP1256"},  {"fa_IR", "CP1256"},
      {"lt_LT", "CP1257"},      {"lv_LV", "CP1257"},      {"et_EE", "CP1257"},  {"vi_VN", "CP1258"},
      {"th_TH", "CP874"},       {"ja_JP", "CP932"},       {"zh_CN", "CP936"},   {"zh_TW", "CP950"},
      {"zh_HK", "CP950"},       {"ko_KR", "CP949"},       {"fr_FR.UTF-8", "CP1252"},
  };
  for (const Case& c : cases) {
    const std::string codePage = AnsiCodePageFor(QLocale(QString::fromLatin1(c.Locale)));
    EXPECT_EQ(codePage, c.CodePage) << c.Locale;
    EXPECT_EQ(ToAnsi(QStringLiteral("Az"), codePage), "Az") << "iconv cannot use " << codePage;
  }
}

TEST(ToAnsiTest, WritesCodePageBytesAndAQuestionMarkForEachMissingCharacter) {
  struct Case {
    const char* Utf8;
    const char* CodePage;
    const char* Expected;
  };
  const Case cases[] = {
      {"f\u00e9vrier", "CP1252", "f\xe9vrier"},
      {"stycze\u0144", "CP1250", "stycze\xf1"},
      {"\u044f\u043d\u0432\u0430\u0440\u044c", "CP1251", "\xff\xed\xe2\xe0\xf0\xfc"},
      {"\u6708", "CP932", "\x8c\x8e"},
      {"\u20ac", "CP1252", "\x80"},
      {"stycze\u0144", "CP1252", "stycze?"},
      {"\u03a9mega \u015b", "CP1252", "?mega ?"},
      {"a\U0001F600b", "CP1252", "a?b"},  // one character outside the BMP, one "?"
      {"\u6708\u00e9", "CP1251", "??"},
      {"", "CP1252", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToAnsi(QString::fromUtf8(c.Utf8), c.CodePage), c.Expected) << c.Utf8;
}

TEST(FromAnsiTest, ReadsCodePageBytesAndAQuestionMarkForEachUndefinedByte) {
  struct Case {
    const char* Bytes;
    const char* CodePage;
    const char* Utf8;
  };
  const Case cases[] = {
      {"F\xe9vrier", "CP1252", "F\u00e9vrier"},
      {"\xff\xed\xe2\xe0\xf0\xfc", "CP1251", "\u044f\u043d\u0432\u0430\u0440\u044c"},
      {"\x8c\x8e", "CP932", "\u6708"},
      {"a\x81z", "CP1252", "a?z"},  // 0x81 means nothing in code page 1252
      {"a\x8c", "CP932", "a?"},     // a lead byte with nothing after it
      {"December 2024", "CP1252", "December 2024"},
  };
  for (const Case& c : cases) EXPECT_EQ(FromAnsi(c.Bytes, c.CodePage), QString::fromUtf8(c.Utf8)) << c.Bytes;
}

TEST(ToAnsiTest, AnUnknownCodePageGivesNothing) {
  EXPECT_EQ(ToAnsi(QStringLiteral("janvier"), "NO-SUCH-CODEPAGE"), "");
  EXPECT_TRUE(FromAnsi("janvier", "NO-SUCH-CODEPAGE").isEmpty());
}

struct EnvironmentCase {
  const char* All;
  const char* Time;
  const char* Lang;
  const char* Expected;
};

TEST(SystemTimeLocaleTest, TakesLcAllThenLcTimeThenLang) {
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
