#pragma once
// Pixel rows as an image object carries them: top row first, each pixel
// red, green, blue, rows packed with no fill between them.

#include <cstdint>

#include "platform/bitmap.h"

// Writes the Height rows of a 24-bit picture to Target, which has room
// for Width * Height * 3 bytes.
void WriteRgbRows(const TBitmap& Image, std::uint8_t* Target);

// The SSSE3 form is built for x86 processors only; elsewhere the writer
// has the portable form alone.
#if defined(__x86_64__) || defined(__i386__)
#define DAYLOOM_PIXEL_ROWS_SSSE3 1
#endif

namespace pixel_rows_detail {

// One row of Count pixels from blue-green-red to red-green-blue. Both
// routines give the same bytes; the second, faster one needs SSSE3, and
// the writer takes it where the processor has it.
void SwapRowPortable(const std::uint8_t* Source, std::uint8_t* Target, int Count);
#ifdef DAYLOOM_PIXEL_ROWS_SSSE3
void SwapRowSsse3(const std::uint8_t* Source, std::uint8_t* Target, int Count);
bool HaveSsse3();
#endif

}  // namespace pixel_rows_detail
