#include "calendar/win32/pictures.h"

#include <cstring>

HBITMAP BitmapHandle(const TBitmap& Bitmap) {
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Bitmap.Width();
  Info.bmiHeader.biHeight = -Bitmap.Height();  // rows from the top, as TBitmap holds them
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = static_cast<WORD>(Bitmap.BytesPerPixel() * 8);
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  HBITMAP Handle = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  // Both keep rows padded to four bytes, blue first.
  if (Handle != nullptr && Bitmap.Height() > 0)
    std::memcpy(Bits, Bitmap.ScanLine(0), static_cast<std::size_t>(Bitmap.RowStride()) * Bitmap.Height());
  return Handle;
}
