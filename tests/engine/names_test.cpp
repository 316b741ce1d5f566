/*
 * Checks where the calendar's day and month names come from. FillDayNames and FillMonthNames take
 * a flag and a set of regional names, and return either the English tables or the regional ones,
 * with English filling the gaps and month names given a capital. Most tests pass in a sample set
 * and look at single entries of the result. The last ones cover the regional names held for the
 * whole process, which a fixture saves and puts back so that tests do not affect each other.
 */
#include "calendar/engine/names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The order matters as much as the words, since callers pick names by index: 0 is Sunday in one
// table and January in the other.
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
  // June is left empty to test the fallback. Each hex escape is followed by a letter outside a to
  // f, because a hex digit there would be read as part of the escape.
  names.LongMonthNames = {"janvier", "f\xe9vrier", "mars", "avril", "Mai", "",
                          "\xfanor", "ao\xfbt", "9th", "(oct)", "z", "{dec}"};
  return names;
}

// The flag alone decides; regional names that are present and complete must not leak into an
// English calendar.
TEST(FillNamesTest, NotLocalizedGivesEnglishWhateverTheRegionalNames) {
  const RegionalNames regional = SampleRegionalNames();
  EXPECT_EQ(FillDayNames(false, regional), EnglishDayNames());
  EXPECT_EQ(FillMonthNames(false, regional), EnglishMonthNames());
}

// Day names get no capital, unlike month names: "dimanche" stays in lower case.
TEST(FillNamesTest, LocalizedDayNamesAreCopiedUnchanged) {
  const RegionalNames regional = SampleRegionalNames();
  EXPECT_EQ(FillDayNames(true, regional), regional.LongDayNames);
}

// The rule looks at one byte and changes it only between "a" and "z". The cases sit on both sides
// of that range: "z" is raised, while "{", the next byte, stays.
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
  // EXPECT lets the loop go on, so one run reports each wrong month together with its reason.
  for (const Case& c : cases) EXPECT_EQ(months[c.Month], c.Expected) << c.Why;
  EXPECT_EQ(regional.LongMonthNames[0], "janvier") << "the source keeps its text";
}

// Outside code page 1252 the first letter is raised by Unicode's rules
// under the names' locale, and stays in the names' code page.
TEST(FillNamesTest, LocalizedMonthNamesOutsideCodePage1252GetTheCapitalOfTheirLanguage) {
  // Language only labels a failure. CodePage says how the bytes of Name and Expected are to be
  // read, and Locale whose capital rules apply.
  struct Case {
    const char* Language;
    const char* Locale;  // as each system names it
    int CodePage;
    const char* Name;
    const char* Expected;
  };
#ifdef _WIN32
  // Both variants take the Linux name first and the Windows name second, so the table below is
  // written once for both systems.
  const auto locale = [](const char*, const char* Windows) { return Windows; };
#else
  const auto locale = [](const char* Linux, const char*) { return Linux; };
#endif
  // The byte FA, left alone in the test above, becomes DA here because code page 1250 is named.
  // The Azerbaijani "i" shows why the locale counts: its capital is U+0130, not the ASCII "I", and
  // the name grows by a byte.
  const Case cases[] = {
      {"Czech \u00fanor in 1250", locale("cs_CZ.UTF-8", "cs-CZ"), 1250, "\xfanor", "\xdanor"},
      {"Czech \u0159\u00edjen in 1250", locale("cs_CZ.UTF-8", "cs-CZ"), 1250, "\xf8\xedjen", "\xd8\xedjen"},
      {"Ukrainian \u0431\u0435\u0440\u0435\u0437\u0435\u043d\u044c in 1251", locale("uk_UA.UTF-8", "uk-UA"), 1251,
       "\xe1\xe5\xf0\xe5\xe7\xe5\xed\xfc", "\xc1\xe5\xf0\xe5\xe7\xe5\xed\xfc"},
      {"Polish, an ASCII letter, in 1250", locale("pl_PL.UTF-8", "pl-PL"), 1250, "luty", "Luty"},
      {"Azerbaijani in UTF-8: a dotted capital I", locale("az_AZ.UTF-8", "az-Latn-AZ"), Utf8CodePage, "iyun",
       "\u0130yun"},
      {"Armenian in UTF-8", locale("hy_AM.UTF-8", "hy-AM"), Utf8CodePage, "\u0570\u0578\u0582\u0576\u057e\u0561\u0580",
       "\u0540\u0578\u0582\u0576\u057e\u0561\u0580"},
      {"a month of two words: only the first letter", locale("ro_RO.UTF-8", "ro-RO"), Utf8CodePage,
       "\u021bar\u0103 nou\u0103", "\u021aar\u0103 nou\u0103"},
      {"Georgian has no capitals in its month names", locale("ka_GE.UTF-8", "ka-GE"), Utf8CodePage,
       "\u10d8\u10d0\u10dc\u10d5\u10d0\u10e0\u10d8", "\u10d8\u10d0\u10dc\u10d5\u10d0\u10e0\u10d8"},
      {"a digit first stays", locale("ko_KR.UTF-8", "ko-KR"), Utf8CodePage, "1\uc6d4", "1\uc6d4"},
      {"already a capital", locale("ru_RU.UTF-8", "ru-RU"), 1251, "\xdf\xed\xe2\xe0\xf0\xfc",
       "\xdf\xed\xe2\xe0\xf0\xfc"},
  };
  for (const Case& c : cases) {
    RegionalNames regional = SampleRegionalNames();
    // Only March is replaced and looked at. The other months keep their 8-bit sample bytes, which
    // are not valid UTF-8 in the cases that set Utf8CodePage, and the call must get through them
    // as well.
    regional.LongMonthNames[2] = c.Name;
    regional.CodePage = c.CodePage;
    regional.Locale = c.Locale;
    EXPECT_EQ(FillMonthNames(true, regional)[2], c.Expected) << c.Language;
    EXPECT_EQ(regional.LongMonthNames[2], c.Name) << "the source keeps its text";
  }
}

TEST(FillNamesTest, ALetterJustOutsideTheLowerCaseRangeStays) {
  RegionalNames regional = SampleRegionalNames();
  regional.LongMonthNames[0] = "`a";  // byte 96, just before "a"
  // E1 is the code of "a" with the top bit set, so a test that dropped that bit would take it for
  // a lower-case letter.
  regional.LongMonthNames[1] = "\xe1";
  const MonthNameTable months = FillMonthNames(true, regional);
  EXPECT_EQ(months[0], "`a");
  EXPECT_EQ(months[1], "\xe1");
}

// The fallback works name by name: the first and last days turn English while Monday between them
// stays "lundi".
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
  // Runs after a failed assertion too, so a test that stops early still leaves the earlier names
  // in place.
  void TearDown() override { SetRegionalNames(FSaved); }

 private:
  // Read while the fixture object is built, before the test body can replace the names. Each test
  // gets a fixture object of its own.
  RegionalNames FSaved = GetRegionalNames();
};

TEST_F(RegionalSourceTest, HoldsWhatWasSet) {
  const RegionalNames regional = SampleRegionalNames();
  SetRegionalNames(regional);
  EXPECT_EQ(GetRegionalNames().LongDayNames, regional.LongDayNames);
  EXPECT_EQ(GetRegionalNames().LongMonthNames, regional.LongMonthNames);
  // The source keeps the names as they were set, in lower case; the capital appears only when the
  // table is filled.
  EXPECT_EQ(FillMonthNames(true, GetRegionalNames())[0], "Janvier");
}

// Nothing else sets the source, and the fixture above puts back what it
// replaced, so this holds in whatever order the tests run.
TEST(RegionalSourceStartTest, IsEnglishUntilSet) {
  // A test that set the names without the fixture would break this one whenever it ran first.
  EXPECT_EQ(GetRegionalNames().LongDayNames, EnglishDayNames());
  EXPECT_EQ(GetRegionalNames().LongMonthNames, EnglishMonthNames());
}

}  // namespace
