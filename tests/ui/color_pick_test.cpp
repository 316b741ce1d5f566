// "Select color...": a confirmed colour goes to the swatch, the weekend
// colour and the colour box; a cancelled one changes nothing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include "calendar/ui/color_dialog.h"
#include "tests/ui/window_fixture.h"

namespace {

class ColorPickTest : public WindowTest {
 protected:
  void SetUp() override {
    ShowAndActivate();
    Form->ColorDialog1->SetChooser([this](int Initial) {
      Openings.push_back(Initial);
      return Answer;
    });
  }

  QColor Swatch() const { return Form->Panel1->palette().color(QPalette::Window); }

  std::optional<int> Answer;
  std::vector<int> Openings;
};

struct PickCase {
  int Color;
  const char* Html;
  QColor Swatch;
};

TEST_F(ColorPickTest, ConfirmedColourGoesToSwatchWeekendColourAndColourBox) {
  const PickCase Cases[] = {
      {0xC0C0C0, "C0C0C0", QColor(192, 192, 192)},
      {0x0000FF, "FF0000", QColor(255, 0, 0)},
      {0x0A0B0C, "0C0B0A", QColor(0x0C, 0x0B, 0x0A)},
      {0, "000000", QColor(0, 0, 0)},
  };
  for (const PickCase& Case : Cases) {
    SCOPED_TRACE(Case.Html);
    Form->CheckBox1->setChecked(false);  // cleared by the user; a pick ticks it again
    Answer = Case.Color;
    QTest::mouseClick(Form->Button5, Qt::LeftButton);
    EXPECT_EQ(Form->WeekendColor(), Case.Html);
    EXPECT_EQ(Swatch(), Case.Swatch);
    EXPECT_TRUE(Form->CheckBox1->isChecked());
  }
  // The chooser opened on black first, then on each confirmed colour.
  EXPECT_EQ(Openings, (std::vector<int>{0, 0xC0C0C0, 0x0000FF, 0x0A0B0C}));
}

TEST_F(ColorPickTest, CancelledChooserChangesNothing) {
  const QColor Before = Swatch();
  Answer = std::nullopt;
  QTest::mouseClick(Form->Button5, Qt::LeftButton);
  EXPECT_EQ(Form->WeekendColor(), "c0c0c0");
  EXPECT_EQ(Swatch(), Before);
  EXPECT_FALSE(Form->CheckBox1->isChecked());

  Answer = 0x123456;
  QTest::mouseClick(Form->Button5, Qt::LeftButton);
  Form->CheckBox1->setChecked(false);
  Answer = std::nullopt;
  QTest::mouseClick(Form->Button5, Qt::LeftButton);
  EXPECT_EQ(Form->WeekendColor(), "563412");
  EXPECT_EQ(Swatch(), QColor(0x56, 0x34, 0x12));
  EXPECT_FALSE(Form->CheckBox1->isChecked());
  // Cancelling does not move the chooser off the last confirmed colour.
  EXPECT_EQ(Openings, (std::vector<int>{0, 0, 0x123456}));
}

TEST_F(ColorPickTest, PickedColourReachesTheNextHtmlCalendarOnly) {
  Answer = 0x0A0B0C;
  QTest::mouseClick(Form->Button5, Qt::LeftButton);
  EXPECT_TRUE(Opened.empty()) << "picking a colour makes no calendar";
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  const std::string Html = testing_support::ReadFile(DocumentFolder() + "calendar.html");
  EXPECT_NE(Html.find("  td.weekend{background: #0C0B0A;"), std::string::npos);
}

TEST(ColorValueTest, RedIsTheLowByte) {
  EXPECT_EQ(ColorFromRgbValue(0x123456), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(RgbValueFromColor(QColor(0x56, 0x34, 0x12)), 0x123456);
}

}  // namespace
