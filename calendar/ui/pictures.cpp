/*
 * Turns the compiled-in pixel arrays into the banner bitmap and an icon of several sizes.
 */
#include "calendar/ui/pictures.h"

#include <QImage>
#include <QPixmap>

#include "calendar/ui/picture_data.h"

TBitmap MakeBanner() {
  const TPictureData& Banner = BannerPicture;
  TBitmap Bitmap(Banner.Width, Banner.Height);
  const unsigned char* Source = Banner.Pixels;
  for (int Y = 0; Y < Banner.Height; ++Y) {
    std::uint8_t* Target = Bitmap.ScanLine(Y);
    // Source runs on from row to row, as the rows have no fill; Target is fetched anew for each
    // row.
    for (int X = 0; X < Banner.Width; ++X, Source += 3, Target += 3) {
      // Bitmap rows hold blue, green, red.
      Target[0] = Source[2];
      Target[1] = Source[1];
      Target[2] = Source[0];
    }
  }
  return Bitmap;
}

QIcon ProgramIcon() {
  QIcon Icon;
  for (const TPictureData& Picture : IconPictures) {
    // The image only borrows Pixels. A row is Width * 4 bytes, so 16 pixels take 64.
    const QImage Image(Picture.Pixels, Picture.Width, Picture.Height, Picture.Width * 4, QImage::Format_RGBA8888);
    Icon.addPixmap(QPixmap::fromImage(Image));
  }
  return Icon;
}
