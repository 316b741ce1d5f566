#pragma once
// The six choices one calendar is made from, as read from the main window
// when "Create and view" is clicked.

struct CalendarRequest {
  int Month = 0;        // 0 = January ... 11 = December
  int Year = 2000;
  int WeekStart = 1;    // 0 = Monday; every other value counts as Sunday
  bool ColorWeekends = false;
  bool LocalizedNames = false;
  bool MakePDF = false;
};
