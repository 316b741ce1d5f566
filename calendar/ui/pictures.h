#pragma once
// The banner picture at the top of the window, drawn when the window is
// made. (The other picture, the weekend tile, is the engine's
// MakeWeekendTile, which the command-line tool shares.)

#include "platform/bitmap.h"

// The word Dayloom in bold dark-blue letters on white, 368 x 67 pixels.
TBitmap MakeBanner();
