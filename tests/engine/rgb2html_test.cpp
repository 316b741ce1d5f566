/*
 * Checks that ColorToHTML turns a colour with red in its lowest byte into RRGGBB text, first by
 * chosen values, then against snprintf across the range, then for values beyond six digits. The
 * default weekend colour is pinned as text, in lower case where ColorToHTML gives upper case.
 */
#include "calendar/engine/RGB2HTML.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(ColorToHTMLTest, SwapsTheRedAndBluePairs) {
  struct Case {
    int Color;
    const char* Expected;
  };
  const Case cases[] = {
      {0x000000, "000000"}, {0x0000FF, "FF0000"}, {0x00FF00, "00FF00"},
      {0xFF0000, "0000FF"}, {0x00000F, "0F0000"}, {0x000F00, "000F00"},
      {0x0A0B0C, "0C0B0A"}, {0x123456, "563412"}, {0xC0C0C0, "C0C0C0"},
      {0xFFFFFF, "FFFFFF"}, {0x00ABCD, "CDAB00"}, {0x00000A, "0A0000"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorToHTML(c.Color), c.Expected) << std::hex << c.Color;
}

TEST(ColorToHTMLTest, IsRedGreenBlueBytesInUpperCaseAcrossTheRange) {
  // A stride that is prime to 256 visits every byte value in every position.
  for (int color = 0; color <= 0xFFFFFF; color += 4099) {
    char expected[7];
    std::snprintf(expected, sizeof expected, "%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    ASSERT_EQ(ColorToHTML(color), expected) << std::hex << color;
  }
}

TEST(ColorToHTMLTest, ValuesAboveTheColourRangeReorderTheirFirstSixDigits) {
  // Seven digits, "1234567", lose the last one; the pairs 12, 34 and 56 are then put in reverse
  // order.
  EXPECT_EQ(ColorToHTML(0x1234567), "563412");
  EXPECT_EQ(ColorToHTML(0x12345678), "563412");
  EXPECT_EQ(ColorToHTML(-1), "FFFFFF");  // the 32 bits as unsigned, "FFFFFFFF"
}

TEST(ColorToHTMLTest, TheDefaultWeekendColourIsLowerCaseSilver) {
  EXPECT_STREQ(DefaultWeekendColor, "c0c0c0");
  EXPECT_EQ(ColorToHTML(0xC0C0C0), "C0C0C0");
}

}  // namespace
