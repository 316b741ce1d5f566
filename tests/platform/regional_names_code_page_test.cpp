// Which code page the regional names travel in: the language's own when
// it holds every name exactly, UTF-8 (65001) for all of them otherwise.

#include "platform/regional_names.h"

#include <gtest/gtest.h>

namespace {

RegionalNames Utf8Names(const char* Friday, const char* March) {
  RegionalNames names;
  names.LongDayNames = {"duminic\u0103", "luni", "mar\u021bi", "miercuri", "joi", Friday, "s\u00e2mb\u0103t\u0103"};
  names.LongMonthNames = {"ianuarie", "februarie", March,    "aprilie",    "mai",       "iunie",
                          "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
  names.Locale = "ro_RO.UTF-8";
  return names;
}

TEST(RegionalNamesCodePageTest, OneNameTheCodePageLacksKeepsThemAllInUtf8) {
  const RegionalNames names = InCodePageIfExact(Utf8Names("vineri", "martie"), 1250);
  EXPECT_EQ(names.CodePage, 65001);
  EXPECT_EQ(names.LongDayNames[2], "mar\u021bi");  // "ț", comma below: code page 1250 has only the cedilla
  EXPECT_EQ(names.LongDayNames[0], "duminic\u0103");
  EXPECT_EQ(names.LongMonthNames[2], "martie");
  EXPECT_EQ(names.Locale, "ro_RO.UTF-8");
}

TEST(RegionalNamesCodePageTest, NamesTheCodePageHoldsAreItsBytes) {
  RegionalNames utf8 = Utf8Names("vineri", "martie");
  utf8.LongDayNames[2] = "mar\u0163i";  // with the cedilla, which code page 1250 has (FE)
  const RegionalNames names = InCodePageIfExact(utf8, 1250);
  EXPECT_EQ(names.CodePage, 1250);
  EXPECT_EQ(names.LongDayNames[0], "duminic\xe3");
  EXPECT_EQ(names.LongDayNames[2], "mar\xfei");
  EXPECT_EQ(names.LongDayNames[6], "s\xe2mb\xe3t\xe3");
  EXPECT_EQ(names.LongMonthNames[2], "martie");
  EXPECT_EQ(names.Locale, "ro_RO.UTF-8");
}

// A month alone decides as much as a day, and an empty name (one the
// system did not give) fits every code page.
TEST(RegionalNamesCodePageTest, EveryNameCounts) {
  RegionalNames utf8 = Utf8Names("", "mar\u021bie");
  utf8.LongDayNames[2] = "mar\u0163i";
  EXPECT_EQ(InCodePageIfExact(utf8, 1250).CodePage, 65001);
  utf8.LongMonthNames[2] = "martie";
  const RegionalNames names = InCodePageIfExact(utf8, 1250);
  EXPECT_EQ(names.CodePage, 1250);
  EXPECT_EQ(names.LongDayNames[5], "");
}

}  // namespace
