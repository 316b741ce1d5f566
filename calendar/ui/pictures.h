#pragma once
// The window's two pictures, drawn when the window is made.

#include "platform/bitmap.h"

// The banner at the top: the word Dayloom in bold dark-blue letters on
// white, 368 x 67 pixels.
TBitmap MakeBanner();

// The tile the PDF calendar lays behind weekend cells: 105 x 137 pixels,
// 24-bit, every pixel grey C0C0C0.
TBitmap MakeWeekendTile();
