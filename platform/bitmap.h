#pragma once
// A device-independent bitmap: rows from the top, each padded to a multiple
// of four bytes. 24-bit pixels are stored blue, green, red; 32-bit pixels
// blue, green, red, unused.

#include <cstdint>
#include <vector>

enum class TPixelFormat { pf24bit, pf32bit };

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int AWidth, int AHeight, TPixelFormat AFormat = TPixelFormat::pf24bit);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TPixelFormat PixelFormat() const { return FFormat; }
  // Changes the pixel format, converting every pixel in place.
  void SetPixelFormat(TPixelFormat AFormat);

  int BytesPerPixel() const { return FFormat == TPixelFormat::pf24bit ? 3 : 4; }
  int RowStride() const { return FStride; }
  std::uint8_t* ScanLine(int Row) { return FBits.data() + static_cast<std::size_t>(Row) * FStride; }
  const std::uint8_t* ScanLine(int Row) const {
    return FBits.data() + static_cast<std::size_t>(Row) * FStride;
  }

  // Sets every pixel to the colour given as red, green, blue.
  void Fill(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue);

 private:
  static int StrideFor(int AWidth, TPixelFormat AFormat);

  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FFormat = TPixelFormat::pf24bit;
  int FStride = 0;
  std::vector<std::uint8_t> FBits;
};
