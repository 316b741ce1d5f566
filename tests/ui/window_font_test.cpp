// The window font and the title width the PDF calendar is placed by.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "calendar/ui/window_font.h"

namespace {

TEST(WindowFontTest, IsLiberationSansAt13PixelsWhereMsSansSerifIsMissing) {
  if (QFontDatabase::hasFamily("MS Sans Serif")) GTEST_SKIP() << "MS Sans Serif is installed here";
  const QFontInfo Info(WindowFont());
  EXPECT_EQ(Info.family(), "Liberation Sans");
  EXPECT_EQ(Info.pixelSize(), 13);
  EXPECT_FALSE(Info.bold());
}

TEST(WindowFontTest, TitleWidthIsTheTextsAdvanceInTheWindowFont) {
  if (QFontDatabase::hasFamily("MS Sans Serif")) GTEST_SKIP() << "MS Sans Serif is installed here";
  // Measured once by hand for Liberation Sans at 13 pixels.
  EXPECT_EQ(TitleWidthInWindowFont("Use localized names of days and months", 1252), 237);
  EXPECT_EQ(TitleWidthInWindowFont("", 1252), 0);
  const int Short = TitleWidthInWindowFont("May 2024", 1252);
  const int Long = TitleWidthInWindowFont("September 2024", 1252);
  EXPECT_GT(Short, 0);
  EXPECT_GT(Long, Short);
  EXPECT_EQ(Long, QFontMetrics(WindowFont()).horizontalAdvance("September 2024"));
}

}  // namespace
