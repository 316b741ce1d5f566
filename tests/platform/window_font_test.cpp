// The width of a text in the window font, by which the PDF calendar
// places its title.

#include "platform/window_font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Liberation Sans has Arial's advances, in 2048 units to the em: "l" 455,
// "A" and "V" 1366, digits 1139, the space 569, "e" and "n" 1139. At 13
// pixels each rounds on its own: 455 to 3, 1366 to 9, 1139 to 7, 569 to 4.
TEST(WindowFontTest, AddsEachCharactersAdvanceRoundedToPixelsWithoutKerning) {
  struct Case {
    const char* Text;
    int CodePage;
    int Width;
  } const Cases[] = {
      {"", 1252, 0},
      {"llll", 1252, 12},
      {"lllllll", 1252, 21},    // 7 x 3, not round(7 x 2.89) = 20
      {"AV", 1252, 18},         // the font kerns this pair; the measure does not
      {"2024 2024", 1252, 60},  // 8 x 7 + 4
      {"\xe9", 1252, 7},        // "é" in code page 1252
      {"\xf1", 1250, 7},        // "ń" in code page 1250: the bytes are read in their code page
  };
  for (const Case& c : Cases) EXPECT_EQ(TextWidthInWindowFont(c.Text, c.CodePage), c.Width) << c.Text;
}

}  // namespace
