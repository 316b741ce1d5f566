#include <windows.h>

#include "platform/system_screen.h"

// The screen's logical pixels per inch. A program that does not declare
// itself aware of the screen's scaling, as this one, gets 96 at any
// scaling, and Windows scales its window as a whole.
ScreenResolution SystemScreenResolution() {
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return ScreenResolution{};
  const ScreenResolution resolution{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
  ReleaseDC(nullptr, screen);
  if (resolution.X <= 0 || resolution.Y <= 0) return ScreenResolution{};
  return resolution;
}
