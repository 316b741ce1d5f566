#include "pdf/pixel_rows.h"

#include <cstddef>

#ifdef DAYLOOM_PIXEL_ROWS_SSSE3
#include <immintrin.h>
#endif

namespace pixel_rows_detail {

void SwapRowPortable(const std::uint8_t* Source, std::uint8_t* Target, int Count) {
  for (int i = 0; i < Count; ++i, Source += 3, Target += 3) {
    Target[0] = Source[2];
    Target[1] = Source[1];
    Target[2] = Source[0];
  }
}

#ifdef DAYLOOM_PIXEL_ROWS_SSSE3
// Each step loads 16 bytes, reverses the three bytes of the first four
// pixels and stores 16 bytes: the last four belong to the next pixels and
// are written again, correctly, by the next step or the tail. A step is
// taken only while 16 bytes remain in the row, so nothing outside it is
// read or written.
__attribute__((target("ssse3"))) void SwapRowSsse3(const std::uint8_t* Source,
                                                   std::uint8_t* Target, int Count) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15);
  int i = 0;
#pragma GCC unroll 4
  for (; Count - i >= 6; i += 4, Source += 12, Target += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Target), _mm_shuffle_epi8(pixels, order));
  }
  SwapRowPortable(Source, Target, Count - i);
}

bool HaveSsse3() {
  static const bool have = __builtin_cpu_supports("ssse3");
  return have;
}
#endif

}  // namespace pixel_rows_detail

void WriteRgbRows(const TBitmap& Image, std::uint8_t* Target) {
  using namespace pixel_rows_detail;
#ifdef DAYLOOM_PIXEL_ROWS_SSSE3
  const auto swapRow = HaveSsse3() ? SwapRowSsse3 : SwapRowPortable;
#else
  const auto swapRow = SwapRowPortable;
#endif
  const std::size_t rowBytes = std::size_t{3} * Image.Width();
  for (int y = 0; y < Image.Height(); ++y, Target += rowBytes) swapRow(Image.ScanLine(y), Target, Image.Width());
}
