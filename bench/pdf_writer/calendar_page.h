#pragma once
// The drawing work of the calendar's PDF page, for any drawing target: a
// frame stroked twice, a 36-point title, seven weekday names and 42 cells
// with their numbers at 16 points, and twelve grey weekend tiles (week
// starting on Monday, so the tiles stand in columns 5 and 6, one point
// low). Coordinates are points from the top-left corner of a landscape
// Letter page, 792 x 612.

#include <string>

#include "platform/bitmap.h"

constexpr int CalendarPageWidth = 792;
constexpr int CalendarPageHeight = 612;

// The weekend tile: 105 x 137 pixels, every one grey C0C0C0.
inline TBitmap MakeWeekendTile() {
  TBitmap tile(105, 137);
  tile.Fill(0xC0, 0xC0, 0xC0);
  return tile;
}

// Target has FontSize(points), Rectangle(x1, y1, x2, y2),
// Text(x, y, text) and Picture(x, y, tile).
template <typename TTarget>
void DrawCalendarPage(TTarget& Target, TBitmap& Tile) {
  static const char* const dayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
  // May 2024 begins on a Wednesday: column 2 of the first row.
  static const std::string dayNumbers[] = {"",   "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                           "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                                           "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31",
                                           "",   "",   "",   "",   "",   "",   "",   "",   ""};
  Target.Rectangle(12, 12, 780, 600);
  Target.Rectangle(12, 12, 780, 600);
  Target.FontSize(36);
  Target.Text(276, 50, "May 2024");
  Target.FontSize(16);
  for (int k = 0; k < 7; ++k) Target.Text(108 * k + 24, 92, dayNames[k]);
  for (int i = 0; i < 7; ++i) {
    for (int r = 1; r <= 6; ++r) {
      const int left = 18 + 108 * i;
      const int top = 100 + 82 * (r - 1);
      if (i >= 5) Target.Picture(left, top + 1, Tile);
      Target.Rectangle(left, top, left + 108, top + 82);
      Target.Text(108 * i + 24, top + 20, dayNumbers[7 * (r - 1) + i]);
    }
  }
}
