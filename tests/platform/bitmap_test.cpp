/*
 * Checks the memory layout that code writing straight into a bitmap's rows relies on: the padded
 * row length, the order of the colour bytes, and the pixels' values after a change of format.
 */
#include <gtest/gtest.h>

#include "platform/bitmap.h"

namespace {

TEST(BitmapTest, RowsArePaddedToFourBytesLikeADeviceIndependentBitmap) {
  struct Case {
    int width;
    TPixelFormat format;
    int stride;
  };
  // Width 105 needs 315 bytes and is padded to 316; width 4 needs 12 and gets no padding.
  for (const Case& c : {Case{1, TPixelFormat::pf24bit, 4}, Case{2, TPixelFormat::pf24bit, 8},
                        Case{105, TPixelFormat::pf24bit, 316}, Case{4, TPixelFormat::pf24bit, 12},
                        Case{3, TPixelFormat::pf32bit, 12}}) {
    TBitmap bitmap(c.width, 2, c.format);
    EXPECT_EQ(bitmap.RowStride(), c.stride) << "width " << c.width;
    EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0), c.stride);
  }
}

TEST(BitmapTest, FillStoresBlueGreenRed) {
  TBitmap bitmap(2, 1);
  bitmap.Fill(0x11, 0x22, 0x33);
  const std::uint8_t* row = bitmap.ScanLine(0);
  EXPECT_EQ(row[0], 0x33);
  EXPECT_EQ(row[1], 0x22);
  EXPECT_EQ(row[2], 0x11);
  // Byte 3 is the second pixel's blue: padding comes after the row's last pixel, not between
  // pixels.
  EXPECT_EQ(row[3], 0x33);
}

TEST(BitmapTest, ConvertingKeepsEveryPixel) {
  TBitmap bitmap(3, 2, TPixelFormat::pf32bit);
  // Each colour byte gets a value of its own, at most 122, so a swapped or shifted byte would
  // show.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < 3; ++c) bitmap.ScanLine(y)[x * 4 + c] = static_cast<std::uint8_t>(y * 100 + x * 10 + c);

  bitmap.SetPixelFormat(TPixelFormat::pf24bit);

  ASSERT_EQ(bitmap.PixelFormat(), TPixelFormat::pf24bit);
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(bitmap.ScanLine(y)[x * 3 + c], y * 100 + x * 10 + c) << x << "," << y << "," << c;
}

}  // namespace
