// "Select color...": a confirmed colour goes to the swatch, the weekend
// colour and the colour box; a cancelled one changes nothing.

#include <gtest/gtest.h>

#include "tests/form/form_fixture.h"

namespace {

class ColorPickTest : public FormTest {
 protected:
  void SetUp() override { Window->Logic.Activated(); }

  void Pick(std::optional<int> Answer) {
    Window->ChooserAnswer = Answer;
    Window->Logic.Run(&TFormLogic::Button5Click);
  }
};

struct PickCase {
  int Color;
  const char* Html;
};

TEST_F(ColorPickTest, ConfirmedColourGoesToSwatchWeekendColourAndColourBox) {
  const PickCase Cases[] = {{0xC0C0C0, "C0C0C0"}, {0x0000FF, "FF0000"}, {0x0A0B0C, "0C0B0A"}, {0, "000000"}};
  for (const PickCase& Case : Cases) {
    SCOPED_TRACE(Case.Html);
    Window->CheckBox1 = false;  // cleared by the user; a pick ticks it again
    Pick(Case.Color);
    EXPECT_EQ(Window->Logic.WeekendColor(), Case.Html);
    EXPECT_EQ(Window->Swatch, Case.Color);
    EXPECT_TRUE(Window->CheckBox1);
  }
  // The chooser opened on black first, then on each confirmed colour.
  EXPECT_EQ(Window->ChooserOpenings, (std::vector<int>{0, 0xC0C0C0, 0x0000FF, 0x0A0B0C}));
  EXPECT_TRUE(Window->Errors.empty());
}

TEST_F(ColorPickTest, CancelledChooserChangesNothing) {
  Pick(std::nullopt);
  EXPECT_EQ(Window->Logic.WeekendColor(), "c0c0c0");
  EXPECT_EQ(Window->Swatch, std::nullopt);
  EXPECT_FALSE(Window->CheckBox1);

  Pick(0x123456);
  Window->CheckBox1 = false;
  Pick(std::nullopt);
  EXPECT_EQ(Window->Logic.WeekendColor(), "563412");
  EXPECT_EQ(Window->Swatch, 0x123456);
  EXPECT_FALSE(Window->CheckBox1);
  // Cancelling does not move the chooser off the last confirmed colour.
  EXPECT_EQ(Window->ChooserOpenings, (std::vector<int>{0, 0, 0x123456}));
  EXPECT_EQ(Window->Logic.ChooserColor(), 0x123456);
}

TEST_F(ColorPickTest, PickedColourReachesTheNextHtmlCalendarOnly) {
  Pick(0x0A0B0C);
  EXPECT_TRUE(Opened.empty()) << "picking a colour makes no calendar";
  Window->Logic.Run(&TFormLogic::Button1Click);
  const std::string Html = testing_support::ReadFile(DocumentFolder() + "calendar.html");
  EXPECT_NE(Html.find("  td.weekend{background: #0C0B0A;"), std::string::npos);
}

}  // namespace
