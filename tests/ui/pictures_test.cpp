// The pictures drawn at build time and the copies between bitmaps and Qt
// images.

#include <gtest/gtest.h>

#include <QImage>

#include "calendar/ui/bitmap_image.h"
#include "calendar/ui/pictures.h"
#include "tests/ui/qt_printers.h"

namespace {

TEST(BitmapImageTest, CopiesKeepEveryChannelInItsPlace) {
  QImage Image(3, 2, QImage::Format_RGB888);
  const QColor Colors[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                           QColor(1, 2, 3),   QColor(250, 128, 7), QColor(0, 0, 0)};
  for (int I = 0; I < 6; ++I) Image.setPixelColor(I % 3, I / 3, Colors[I]);

  const TBitmap Bitmap = FromQImage(Image);
  ASSERT_EQ(Bitmap.Width(), 3);
  ASSERT_EQ(Bitmap.Height(), 2);
  // 24-bit rows store blue, green, red.
  EXPECT_EQ(Bitmap.ScanLine(0)[0], 0);
  EXPECT_EQ(Bitmap.ScanLine(0)[2], 255);
  EXPECT_EQ(Bitmap.ScanLine(1)[0], 3);
  EXPECT_EQ(Bitmap.ScanLine(1)[1], 2);
  EXPECT_EQ(Bitmap.ScanLine(1)[2], 1);

  const QImage Back = ToQImage(Bitmap);
  for (int I = 0; I < 6; ++I) EXPECT_EQ(Back.pixelColor(I % 3, I / 3), Colors[I]) << I;
}

TEST(PicturesTest, BannerIsDarkBlueLettersOnWhite) {
  const TBitmap Banner = MakeBanner();
  ASSERT_EQ(Banner.Width(), 368);
  ASSERT_EQ(Banner.Height(), 67);
  const QImage Image = ToQImage(Banner);
  EXPECT_EQ(Image.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(Image.pixelColor(367, 66), QColor(Qt::white));
  int Letters = 0;
  for (int Y = 0; Y < 67; ++Y) {
    for (int X = 0; X < 368; ++X) Letters += Image.pixelColor(X, Y) == QColor(0, 0, 0x80);
  }
  EXPECT_GT(Letters, 500);
}

TEST(PicturesTest, TheIconComesAtEverySizeItWasDrawnIn) {
  const QIcon Icon = ProgramIcon();
  const QList<QSize> Sizes = Icon.availableSizes();
  for (const int Size : {16, 32, 48, 128}) EXPECT_TRUE(Sizes.contains(QSize(Size, Size))) << Size;
  // The dark-blue binding strip at the top of the calendar page.
  EXPECT_EQ(Icon.pixmap(128).toImage().pixelColor(30, 36), QColor(0, 0, 0x80));
}

}  // namespace
