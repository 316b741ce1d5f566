#pragma once
// The window's pictures as bitmaps the system draws: the banner and the
// icon come from the program's resources, drawn at build time
// (packaging/pictures.cmake) as on Linux; the weekend tile is the
// engine's.

#include <windows.h>

#include "platform/bitmap.h"

// The names of the pictures in the resources (Dayloom.rc.in).
inline constexpr char BannerResource[] = "BANNER";
inline constexpr char IconResource[] = "DAYLOOM";

// A device-independent bitmap of the system holding Bitmap's pixels. The
// caller deletes it.
HBITMAP BitmapHandle(const TBitmap& Bitmap);
