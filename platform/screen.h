#pragma once
// The screen's logical pixels per inch, across and down. The application
// sets the source once (the window supplies the real screen's); without
// one, the screen counts as 96 pixels per inch both ways.

#include <functional>

struct ScreenResolution {
  int X = 96;
  int Y = 96;
};

using ScreenResolutionSource = std::function<ScreenResolution()>;

ScreenResolution GetScreenResolution();

// An empty source restores the default of 96.
void SetScreenResolutionSource(ScreenResolutionSource Source);
