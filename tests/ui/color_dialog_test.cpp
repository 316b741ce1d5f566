// The colour chooser's values as Qt colours.

#include <gtest/gtest.h>

#include "calendar/ui/color_dialog.h"
#include "tests/ui/qt_printers.h"

namespace {

TEST(ColorValueTest, RedIsTheLowByte) {
  EXPECT_EQ(ColorFromRgbValue(0x123456), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(RgbValueFromColor(QColor(0x56, 0x34, 0x12)), 0x123456);
}

}  // namespace
