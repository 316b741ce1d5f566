#pragma once
// Pixel rows as an image object carries them: top row first, each pixel
// red, green, blue, rows packed with no fill between them.

#include <cstdint>

#include "platform/bitmap.h"

// Writes the Height rows of a 24-bit picture to Target, which has room
// for Width * Height * 3 bytes.
void WriteRgbRows(const TBitmap& Image, std::uint8_t* Target);

namespace pixel_rows_detail {

// One row of Count pixels from blue-green-red to red-green-blue. Both
// routines give the same bytes; the second, faster one needs SSSE3.
void SwapRowPortable(const std::uint8_t* Source, std::uint8_t* Target, int Count);
void SwapRowSsse3(const std::uint8_t* Source, std::uint8_t* Target, int Count);
bool HaveSsse3();

}  // namespace pixel_rows_detail
