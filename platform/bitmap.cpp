/*
 * Holds a picture as rows of blue, green, red bytes, padded to four-byte boundaries, and converts
 * between three and four bytes a pixel.
 */
#include "platform/bitmap.h"

#include <cstring>

// Negative sizes become 0, giving an empty picture; the pixels start as zeros.
TBitmap::TBitmap(int AWidth, int AHeight, TPixelFormat AFormat)
    : FWidth(AWidth > 0 ? AWidth : 0),
      FHeight(AHeight > 0 ? AHeight : 0),
      FFormat(AFormat),
      FStride(StrideFor(FWidth, AFormat)),
      FBits(static_cast<std::size_t>(FStride) * FHeight, 0) {}

int TBitmap::StrideFor(int AWidth, TPixelFormat AFormat) {
  // Five 24-bit pixels take 15 bytes, rounded up to 16; four-byte pixels need no padding.
  const int bytes = AWidth * (AFormat == TPixelFormat::pf24bit ? 3 : 4);
  return (bytes + 3) / 4 * 4;
}

void TBitmap::SetPixelFormat(TPixelFormat AFormat) {
  if (AFormat == FFormat) return;
  TBitmap converted(FWidth, FHeight, AFormat);
  const int from = BytesPerPixel();
  const int to = converted.BytesPerPixel();
  for (int y = 0; y < FHeight; ++y) {
    const std::uint8_t* src = ScanLine(y);
    std::uint8_t* dst = converted.ScanLine(y);
    // Only the colour bytes are copied: a fourth byte is dropped, or stays 0 when added.
    for (int x = 0; x < FWidth; ++x) std::memcpy(dst + x * to, src + x * from, 3);
  }
  *this = std::move(converted);
}

// Leaves the fourth byte of a four-byte pixel as it was.
void TBitmap::Fill(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue) {
  const int bpp = BytesPerPixel();
  for (int y = 0; y < FHeight; ++y) {
    std::uint8_t* row = ScanLine(y);
    for (int x = 0; x < FWidth; ++x) {
      row[x * bpp + 0] = Blue;
      row[x * bpp + 1] = Green;
      row[x * bpp + 2] = Red;
    }
  }
}
