#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "tests/support/test_support.h"

namespace {

TEST(Utf8ToCodePageTest, WritesTheCodePagesBytesAndTheNearestCharacterForOnesItLacks) {
  struct Case {
    const char* Utf8;
    int CodePage;
    const char* Expected;
    const char* Why;
    bool WineLacksIt = false;  // a best fit Windows has and wine's tables lack
  };
  const Case cases[] = {
      {"f\u00e9vrier", 1252, "f\xe9vrier", "a letter of the code page"},
      {"stycze\u0144", 1250, "stycze\xf1", ""},
      {"\u044f\u043d\u0432\u0430\u0440\u044c", 1251, "\xff\xed\xe2\xe0\xf0\xfc", ""},
      {"\u6708", 932, "\x8c\x8e", "two bytes in a double-byte code page"},
      {"\u20ac", 1252, "\x80", ""},
      {"\u043f\u02bc\u044f\u0442\u043d\u0438\u0446\u044f", 1251, "\xef\x92\xff\xf2\xed\xe8\xf6\xff",
       "the Ukrainian Friday's modifier apostrophe becomes the right quote mark", true},
      {"stycze\u0144", 1252, "styczen", "an accented letter loses its accent"},
      {"\u015broda", 1252, "sroda", ""},
      {"\u6708", 1251, "?", "no near character at all"},
      {"a\U0001F600b", 1252, "a?b", "one character outside the BMP, one \"?\""},
      {"a\xffz", 1252, "a?z", "a byte that is no UTF-8"},
      {"", 1252, "", ""},
  };
  for (const Case& c : cases) {
    if (c.WineLacksIt && testing_support::RunningUnderWine()) continue;
    EXPECT_EQ(Utf8ToCodePage(c.Utf8, c.CodePage), c.Expected) << c.Utf8 << ": " << c.Why;
  }
}

TEST(Utf8ToCodePageTest, TheBestFitsDoNotDependOnTheUsersLocale) {
  const std::string before = Utf8ToCodePage("stycze\u0144", 1252);
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous != nullptr ? previous : "C";
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(Utf8ToCodePage("stycze\u0144", 1252), before);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(CodePageToUtf8Test, ReadsTheCodePagesBytesAndAQuestionMarkForEachUndefinedByte) {
  struct Case {
    const char* Bytes;
    int CodePage;
    const char* Utf8;
  };
  const Case cases[] = {
      {"F\xe9vrier", 1252, "F\u00e9vrier"},
      {"\xff\xed\xe2\xe0\xf0\xfc", 1251, "\u044f\u043d\u0432\u0430\u0440\u044c"},
      {"\x8c\x8e", 932, "\u6708"},
      {"a\x81z", 1252, "a?z"},  // 0x81 means nothing in code page 1252
      {"a\x8c", 932, "a?"},     // a lead byte with nothing after it
      {"December 2024", 1252, "December 2024"},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePageToUtf8(c.Bytes, c.CodePage), c.Utf8) << c.Bytes;
}

// Code page 65001 is UTF-8 itself: both ways the text stays, each stretch
// that is no UTF-8 becoming "?".
TEST(CodePageTest, CodePage65001IsUtf8) {
  struct Case {
    const char* Bytes;
    const char* Expected;
  };
  const Case cases[] = {
      {"\u10d8\u10d0\u10dc\u10d5\u10d0\u10e0\u10d8", "\u10d8\u10d0\u10dc\u10d5\u10d0\u10e0\u10d8"},
      {"\u0633\u0647\u200c\u0634\u0646\u0628\u0647 \U0001D49C", "\u0633\u0647\u200c\u0634\u0646\u0628\u0647 \U0001D49C"},
      {"a\xffz", "a?z"},
      {"a\xe0\x80z", "a??z"},  // an overlong form's bytes, each a stretch of its own
      {"\ufffd", "\ufffd"},    // the replacement character itself is UTF-8
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodePageToUtf8(c.Bytes, Utf8CodePage), c.Expected) << c.Bytes;
    EXPECT_EQ(Utf8ToCodePage(c.Bytes, Utf8CodePage), c.Expected) << c.Bytes;
  }
}

// Exactly: the bytes read back as the same text, or none at all.
TEST(CodePageTest, AnExactConversionLosesNoCharacter) {
  struct Case {
    const char* Utf8;
    int CodePage;
    std::optional<std::string> Expected;
  };
  const Case cases[] = {
      {"f\u00e9vrier", 1252, "f\xe9vrier"},
      {"stycze\u0144", 1250, "stycze\xf1"},
      {"stycze\u0144", 1252, std::nullopt},  // no best fit: "n" is not "\u0144"
      {"mar\u021bi", 1250, std::nullopt},     // Romanian t with comma below: 1250 has only the cedilla
      {"\u06cc\u06a9\u0634\u0646\u0628\u0647", 1256, std::nullopt},  // Persian yeh
      {"\u043c\u0430\u0440\u0442", 1251, "\xec\xe0\xf0\xf2"},
      {"\u0d2e", 1252, std::nullopt},
      {"a?b", 1252, "a?b"},  // a question mark of the text's own
      {"a\xffz", 1252, std::nullopt},
      {"\u10d8\u10d0", Utf8CodePage, "\u10d8\u10d0"},
      {"janvier", 99999, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCodePageExactly(c.Utf8, c.CodePage), c.Expected) << c.Utf8 << " in " << c.CodePage;
}

TEST(CodePageTest, AnUnknownCodePageGivesNothing) {
  EXPECT_EQ(Utf8ToCodePage("janvier", 99999), "");
  EXPECT_EQ(CodePageToUtf8("janvier", 99999), "");
}

TEST(CodePageTest, PlainAsciiIsEveryByteBelow128) {
  EXPECT_TRUE(IsPlainAscii(""));
  EXPECT_TRUE(IsPlainAscii("September 2024\x7f"));
  EXPECT_FALSE(IsPlainAscii("F\xe9vrier"));
}

}  // namespace
