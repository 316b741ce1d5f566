// The options' helpers: the locale's paper in millimetres to a page, and
// the months that follow the first across the year's end.

#include "calendar/engine/calendar_options.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarOptionsTest, ThePaperNearA4IsA4AndAnyOtherLetter) {
  struct Case {
    int Width, Height;
    PaperSize Expected;
  } const cases[] = {
      {210, 297, A4Landscape},     {297, 210, A4Landscape},  {212, 299, A4Landscape},
      {216, 279, LetterLandscape}, {279, 216, LetterLandscape},
      {216, 356, LetterLandscape},  // Legal
      {297, 420, LetterLandscape},  // A3
      {214, 297, LetterLandscape},  {210, 301, LetterLandscape},
      {0, 0, LetterLandscape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height << " mm");
    EXPECT_EQ(PaperFromMillimetres(c.Width, c.Height), c.Expected);
  }
}

TEST(CalendarOptionsTest, MonthsFollowAcrossTheYearsEnd) {
  CalendarRequest november;
  november.Month = 10;
  november.Year = 2026;
  november.WeekStart = 0;
  november.ColorWeekends = true;
  struct Case {
    int Offset, Month, Year;
  } const cases[] = {{0, 10, 2026}, {1, 11, 2026}, {2, 0, 2027}, {11, 9, 2027}, {14, 0, 2028}};
  for (const Case& c : cases) {
    const CalendarRequest month = MonthAfter(november, c.Offset);
    EXPECT_EQ(month.Month, c.Month) << c.Offset;
    EXPECT_EQ(month.Year, c.Year) << c.Offset;
    EXPECT_EQ(month.WeekStart, 0);
    EXPECT_TRUE(month.ColorWeekends);
  }
  // A month the grid refuses is handed on as it is, to be refused there.
  november.Month = 12;
  EXPECT_EQ(MonthAfter(november, 0).Month, 12);
}

}  // namespace
