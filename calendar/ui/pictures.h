#pragma once
// The window's pictures, drawn at build time (packaging/pictures.cmake)
// and compiled into the program. (The other picture, the weekend tile, is the
// engine's MakeWeekendTile, which the command-line tool shares.)

#include <QIcon>

#include "platform/bitmap.h"

// The word Dayloom in bold dark-blue letters on white, 368 x 67 pixels.
TBitmap MakeBanner();

// The program's icon at each size it was drawn in.
QIcon ProgramIcon();
