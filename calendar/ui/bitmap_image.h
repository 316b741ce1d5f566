#pragma once
// Copies between the program's 24-bit bitmaps and Qt's images, so that a
// picture drawn with Qt can be handed to the PDF writer and a bitmap can be
// shown on the window.

#include <QImage>

#include "platform/bitmap.h"

QImage ToQImage(const TBitmap& Bitmap);
// A 24-bit bitmap of Image's pixels; alpha is dropped.
TBitmap FromQImage(const QImage& Image);
