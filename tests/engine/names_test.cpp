#include "calendar/engine/names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EnglishNamesTest, TablesHoldTheEnglishNamesSundayAndJanuaryFirst) {
  const DayNameTable days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  const MonthNameTable months{"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
  EXPECT_EQ(EnglishDayNames(), days);
  EXPECT_EQ(EnglishMonthNames(), months);
}

// French-like regional names, 8-bit, with the month cases the
// capitalisation rule has to tell apart.
RegionalNames SampleRegionalNames() {
  RegionalNames names;
  names.LongDayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  names.LongMonthNames = {"janvier", "f\xe9vrier", "mars", "avril", "Mai", "",
                          "\xfanor", "ao\xfbt", "9th", "(oct)", "z", "{dec}"};
  return names;
}

TEST(FillNamesTest, NotLocalizedGivesEnglishWhateverTheRegionalNames) {
  const RegionalNames regional = SampleRegionalNames();
  EXPECT_EQ(FillDayNames(false, regional), EnglishDayNames());
  EXPECT_EQ(FillMonthNames(false, regional), EnglishMonthNames());
}

TEST(FillNamesTest, LocalizedDayNamesAreCopiedUnchanged) {
  const RegionalNames regional = SampleRegionalNames();
  EXPECT_EQ(FillDayNames(true, regional), regional.LongDayNames);
}

TEST(FillNamesTest, LocalizedMonthNamesCapitaliseOnlyAnAsciiLowerCaseFirstByte) {
  struct Case {
    int Month;
    const char* Expected;
    const char* Why;
  };
  const Case cases[] = {
      {0, "Janvier", "ASCII lower case becomes upper case"},
      {1, "F\xe9vrier", "only the first byte changes"},
      {4, "Mai", "already upper case"},
      {5, "June", "an empty regional name gives way to the English one"},
      {6, "\xfanor", "an accented first byte (0xFA) stays"},
      {7, "Ao\xfbt", "later accented bytes stay"},
      {8, "9th", "a digit stays"},
      {9, "(oct)", "punctuation stays"},
      {10, "Z", "the last letter of the range"},
      {11, "{dec}", "the byte after z stays"},
  };
  const RegionalNames regional = SampleRegionalNames();
  const MonthNameTable months = FillMonthNames(true, regional);
  for (const Case& c : cases) EXPECT_EQ(months[c.Month], c.Expected) << c.Why;
  EXPECT_EQ(regional.LongMonthNames[0], "janvier") << "the source keeps its text";
}

TEST(FillNamesTest, ALetterJustOutsideTheLowerCaseRangeStays) {
  RegionalNames regional = SampleRegionalNames();
  regional.LongMonthNames[0] = "`a";  // byte 96, just before "a"
  regional.LongMonthNames[1] = "\xe1";
  const MonthNameTable months = FillMonthNames(true, regional);
  EXPECT_EQ(months[0], "`a");
  EXPECT_EQ(months[1], "\xe1");
}

TEST(FillNamesTest, MissingRegionalDayNamesGiveWayToEnglish) {
  RegionalNames regional = SampleRegionalNames();
  regional.LongDayNames[0] = "";
  regional.LongDayNames[6] = "";
  const DayNameTable days = FillDayNames(true, regional);
  EXPECT_EQ(days[0], "Sunday");
  EXPECT_EQ(days[1], "lundi");
  EXPECT_EQ(days[6], "Saturday");
}

// Restores the process-wide regional names a test replaces.
class RegionalSourceTest : public testing::Test {
 protected:
  void TearDown() override { SetRegionalNames(FSaved); }

 private:
  RegionalNames FSaved = GetRegionalNames();
};

TEST_F(RegionalSourceTest, HoldsWhatWasSet) {
  const RegionalNames regional = SampleRegionalNames();
  SetRegionalNames(regional);
  EXPECT_EQ(GetRegionalNames().LongDayNames, regional.LongDayNames);
  EXPECT_EQ(GetRegionalNames().LongMonthNames, regional.LongMonthNames);
  EXPECT_EQ(FillMonthNames(true, GetRegionalNames())[0], "Janvier");
}

// Nothing else sets the source, and the fixture above puts back what it
// replaced, so this holds in whatever order the tests run.
TEST(RegionalSourceStartTest, IsEnglishUntilSet) {
  EXPECT_EQ(GetRegionalNames().LongDayNames, EnglishDayNames());
  EXPECT_EQ(GetRegionalNames().LongMonthNames, EnglishMonthNames());
}

}  // namespace
