// The window font as Qt shows it.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "calendar/ui/window_font.h"

namespace {

TEST(WindowFontTest, IsLiberationSansAt13PixelsWhereMsSansSerifIsMissing) {
  if (QFontDatabase::hasFamily("MS Sans Serif")) GTEST_SKIP() << "MS Sans Serif is installed here";
  const QFontInfo Info(WindowFont());
  EXPECT_EQ(Info.family(), "Liberation Sans");
  EXPECT_EQ(Info.pixelSize(), 13);
  EXPECT_FALSE(Info.bold());
}

}  // namespace
