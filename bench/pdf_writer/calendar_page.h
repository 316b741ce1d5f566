#pragma once
// The drawing work of the calendar's PDF page, for any drawing target: a
// frame stroked twice, a 36-point title, seven weekday names and 42 cells
// with their numbers at 16 points, and twelve grey weekend tiles (week
// starting on Monday, so the tiles stand in columns 5 and 6, one point
// low). Coordinates are points from the top-left corner of a landscape
// Letter page, 792 x 612.

#include <array>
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

// The page's texts: its title, the weekday names Monday first, and where
// the month's 31 days begin.
struct TCalendarPageTexts {
  std::string Title;
  std::array<std::string, 7> DayNames;
  int FirstColumn;  // of the 1st, 0 = Monday
};

// May 2024, which begins on a Wednesday.
inline const TCalendarPageTexts& EnglishPageTexts() {
  static const TCalendarPageTexts texts{
      "May 2024", {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}, 2};
  return texts;
}

// December 2024 in Polish, which begins on a Sunday; in code page 1250,
// as the regional settings give the names, or in UTF-8.
inline const TCalendarPageTexts& PolishPageTexts1250() {
  static const TCalendarPageTexts texts{
      "Grudzie\xf1 2024",
      {"poniedzia\xb3" "ek", "wtorek", "\x9croda", "czwartek", "pi\xb9tek", "sobota", "niedziela"},
      6};
  return texts;
}
inline const TCalendarPageTexts& PolishPageTextsUtf8() {
  static const TCalendarPageTexts texts{
      "Grudzie\u0144 2024",
      {"poniedzia\u0142ek", "wtorek", "\u015broda", "czwartek", "pi\u0105tek", "sobota", "niedziela"},
      6};
  return texts;
}

// Target has FontSize(points), Rectangle(x1, y1, x2, y2),
// Text(x, y, text) and Picture(x, y, tile).
template <typename TTarget, typename TTile>
void DrawCalendarPage(TTarget& Target, TTile& Tile, const TCalendarPageTexts& Texts = EnglishPageTexts()) {
  Target.Rectangle(12, 12, 780, 600);
  Target.Rectangle(12, 12, 780, 600);
  Target.FontSize(36);
  Target.Text(276, 50, Texts.Title);
  Target.FontSize(16);
  for (int k = 0; k < 7; ++k) Target.Text(108 * k + 24, 92, Texts.DayNames[static_cast<std::size_t>(k)]);
  for (int i = 0; i < 7; ++i) {
    for (int r = 1; r <= 6; ++r) {
      const int left = 18 + 108 * i;
      const int top = 100 + 82 * (r - 1);
      if (i >= 5) Target.Picture(left, top + 1, Tile);
      Target.Rectangle(left, top, left + 108, top + 82);
      const int day = 7 * (r - 1) + i - Texts.FirstColumn + 1;
      Target.Text(108 * i + 24, top + 20, day >= 1 && day <= 31 ? std::to_string(day) : std::string());
    }
  }
}
