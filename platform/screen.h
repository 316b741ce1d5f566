#pragma once
// The screen's logical pixels per inch, across and down. The application
// may set a source (the Qt window supplies its screen's). Without one, on
// Windows the system's screen is asked; on Linux, where the screen belongs
// to the window toolkit, it counts as 96 pixels per inch both ways, as it
// does on Windows when the system gives no answer.

#include <functional>

struct ScreenResolution {
  int X = 96;
  int Y = 96;
};

using ScreenResolutionSource = std::function<ScreenResolution()>;

ScreenResolution GetScreenResolution();

// An empty source restores the default.
void SetScreenResolutionSource(ScreenResolutionSource Source);
