#pragma once
// The window's two pictures, drawn when the window is made.

#include "calendar/engine/calendar_file.h"  // MakeWeekendTile, the other picture, shared with the command-line tool
#include "platform/bitmap.h"

// The banner at the top: the word Dayloom in bold dark-blue letters on
// white, 368 x 67 pixels.
TBitmap MakeBanner();
