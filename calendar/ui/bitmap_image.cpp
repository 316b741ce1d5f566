/*
 * Copies pixels row by row between TBitmap, which stores blue, green, red, and RGB888 images,
 * which store red, green, blue.
 */
#include "calendar/ui/bitmap_image.h"

QImage ToQImage(const TBitmap& Bitmap) {
  QImage Image(Bitmap.Width(), Bitmap.Height(), QImage::Format_RGB888);
  const int Step = Bitmap.BytesPerPixel();
  for (int Y = 0; Y < Bitmap.Height(); ++Y) {
    // Each row is fetched anew because QImage pads rows to four bytes: five pixels take 16 bytes,
    // not 15.
    const std::uint8_t* Source = Bitmap.ScanLine(Y);
    uchar* Target = Image.scanLine(Y);
    for (int X = 0; X < Bitmap.Width(); ++X, Source += Step, Target += 3) {
      Target[0] = Source[2];
      Target[1] = Source[1];
      Target[2] = Source[0];
    }
  }
  return Image;
}

TBitmap FromQImage(const QImage& Image) {
  // Guarantees three bytes per pixel, whatever format Image came in.
  const QImage Rgb = Image.convertToFormat(QImage::Format_RGB888);
  TBitmap Bitmap(Rgb.width(), Rgb.height());
  for (int Y = 0; Y < Rgb.height(); ++Y) {
    const uchar* Source = Rgb.constScanLine(Y);
    std::uint8_t* Target = Bitmap.ScanLine(Y);
    for (int X = 0; X < Rgb.width(); ++X, Source += 3, Target += 3) {
      Target[0] = Source[2];
      Target[1] = Source[1];
      Target[2] = Source[0];
    }
  }
  return Bitmap;
}
