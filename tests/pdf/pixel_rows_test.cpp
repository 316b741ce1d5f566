// The row conversion from blue-green-red to red-green-blue, in each form
// this processor has (the SSSE3 one on x86 only), and the whole picture
// as the writer converts it: every width up to a few vector steps, so that
// each tail length is met, with buffers of exactly the row's size
// (AddressSanitizer then catches a byte read or written outside).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pdf/pixel_rows.h"

namespace {

using SwapRow = void (*)(const std::uint8_t*, std::uint8_t*, int);

void ExpectEveryPixelReversedWithinTheRow(SwapRow Swap) {
  for (int count = 0; count <= 70; ++count) {
    SCOPED_TRACE(count);
    const std::size_t bytes = std::size_t{3} * count;
    auto source = std::make_unique<std::uint8_t[]>(bytes);
    for (std::size_t i = 0; i < bytes; ++i) source[i] = static_cast<std::uint8_t>(i * 5 + 3);
    std::vector<std::uint8_t> target(bytes + 16, 0xEE);  // guard bytes after the row

    Swap(source.get(), target.data(), count);

    for (std::size_t pixel = 0; pixel < static_cast<std::size_t>(count); ++pixel) {
      EXPECT_EQ(target[3 * pixel + 0], source[3 * pixel + 2]);
      EXPECT_EQ(target[3 * pixel + 1], source[3 * pixel + 1]);
      EXPECT_EQ(target[3 * pixel + 2], source[3 * pixel + 0]);
    }
    for (std::size_t i = bytes; i < target.size(); ++i) EXPECT_EQ(target[i], 0xEE) << "byte " << i;
  }
}

TEST(PixelRowsTest, PortableRowsAreReversedPixelByPixel) {
  ExpectEveryPixelReversedWithinTheRow(pixel_rows_detail::SwapRowPortable);
}

#ifdef DAYLOOM_PIXEL_ROWS_SSSE3
// The writer takes this form where the processor has SSSE3.
TEST(PixelRowsTest, Ssse3RowsAreReversedPixelByPixel) {
  if (!pixel_rows_detail::HaveSsse3()) GTEST_SKIP() << "no SSSE3 on this processor";
  ExpectEveryPixelReversedWithinTheRow(pixel_rows_detail::SwapRowSsse3);
}
#endif

// The picture in the form the writer chose for this processor: rows from
// the top, packed without the bitmap's row padding, each pixel reversed.
TEST(PixelRowsTest, WrittenPicturesArePackedRowsOfReversedPixels) {
  for (const int width : {1, 2, 5, 6, 7, 17, 70}) {
    SCOPED_TRACE(width);
    const int height = 3;
    TBitmap image(width, height);
    for (int y = 0; y < height; ++y)
      for (int i = 0; i < 3 * width; ++i) image.ScanLine(y)[i] = static_cast<std::uint8_t>(y * 101 + i * 7 + 1);
    const std::size_t bytes = std::size_t{3} * width * height;
    std::vector<std::uint8_t> target(bytes + 16, 0xEE);  // guard bytes after the picture

    WriteRgbRows(image, target.data());

    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = target.data() + std::size_t{3} * width * y;
      for (int x = 0; x < width; ++x) {
        EXPECT_EQ(row[3 * x + 0], image.ScanLine(y)[3 * x + 2]) << "row " << y << ", pixel " << x;
        EXPECT_EQ(row[3 * x + 1], image.ScanLine(y)[3 * x + 1]) << "row " << y << ", pixel " << x;
        EXPECT_EQ(row[3 * x + 2], image.ScanLine(y)[3 * x + 0]) << "row " << y << ", pixel " << x;
      }
    }
    for (std::size_t i = bytes; i < target.size(); ++i) EXPECT_EQ(target[i], 0xEE) << "byte " << i;
  }
}

}  // namespace
