// The window's description holds the window as it was designed: every
// control's name, kind, group box, place, caption, items, visibility and
// tab order, and the window's size, place and first year. The two windows'
// own tests check their real controls against the description; the
// designed numbers are checked here, once.

#include "calendar/form/window_description.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/form/year_field.h"

// Lets googletest print a place readably in a failure message. It stands outside the unnamed
// namespace because googletest finds it by argument-dependent lookup, which searches the namespace
// of TPlace.
void PrintTo(const TPlace& Place, std::ostream* Out) {
  *Out << "(" << Place.Left << ", " << Place.Top << ") " << Place.Width << " x " << Place.Height;
}

namespace {

// One expected row. Place counts from the corner of the group box named in Group, or from the
// window's corner when Group is empty.
struct DesignedControl {
  TControlId Id;
  const char* Name;
  TControlKind Kind;
  const char* Group;  // "" for the window itself
  TPlace Place;       // within the group box
  const char* Caption;
  bool Visible;
};

const DesignedControl Designed[] = {
    {IdImage1, "Image1", TControlKind::Picture, "", {0, 0, 368, 67}, "", true},
    {IdGroupBox1, "GroupBox1", TControlKind::GroupBox, "", {8, 80, 353, 65},
     "For which month would you like to make a calendar?", true},
    {IdCombo2, "Combo2", TControlKind::DropDownList, "GroupBox1", {64, 25, 153, 24}, "", true},
    {IdSpinEdit1, "SpinEdit1", TControlKind::SpinEdit, "GroupBox1", {224, 24, 65, 26}, "", true},
    {IdGroupBox2, "GroupBox2", TControlKind::GroupBox, "", {8, 152, 353, 161},
     "Should a week start on Monday or Sunday?", true},
    {IdCombo1, "Combo1", TControlKind::DropDownList, "GroupBox2", {64, 25, 145, 24}, "", true},
    {IdCheckBox1, "CheckBox1", TControlKind::CheckBox, "GroupBox2", {64, 56, 257, 17},
     "Color weekends with another color", true},
    {IdPanel1, "Panel1", TControlKind::Panel, "GroupBox2", {80, 76, 25, 25}, "", true},
    {IdButton5, "Button5", TControlKind::Button, "GroupBox2", {111, 76, 113, 25}, "Select color...", true},
    {IdCheckBox2, "CheckBox2", TControlKind::CheckBox, "GroupBox2", {64, 104, 273, 17},
     "Use localized names of days and months", true},
    {IdCheckBox3, "CheckBox3", TControlKind::CheckBox, "GroupBox2", {64, 128, 273, 17},
     "Create as PDF instead of HTML", true},
    {IdButton1, "Button1", TControlKind::Button, "", {208, 319, 137, 25}, "Create and view", true},
    {IdStatusBar1, "StatusBar1", TControlKind::StatusBar, "", {0, 353, 365, 19}, "", true},
    // Added to the design: the window's list of calendars.
    {IdButton6, "Button6", TControlKind::Button, "", {8, 319, 113, 25}, "Calendars...", true},
    {IdImage2, "Image2", TControlKind::Picture, "", {16, 56, 105, 137}, "", false},
    {IdButton3, "Button3", TControlKind::Button, "", {272, 194, 75, 25}, "Button3", false},
};

// Copies the items into strings, so that a whole list can be compared and printed in one
// expectation.
std::vector<std::string> ItemsOf(TControlId Id) {
  const auto& Items = Form1Description.Control(Id).Items;
  return {Items.begin(), Items.end()};
}

TEST(WindowDescriptionTest, HoldsEveryDesignedControlInOrder) {
  // A different count ends the test here, because the loop below uses one index for both lists.
  ASSERT_EQ(Form1Description.Controls.size(), std::size(Designed));
  for (std::size_t I = 0; I < std::size(Designed); ++I) {
    const DesignedControl& Expected = Designed[I];
    const TControlDescription& Control = Form1Description.Controls[I];
    SCOPED_TRACE(Expected.Name);
    EXPECT_EQ(Control.Id, Expected.Id);
    EXPECT_EQ(Control.Name, Expected.Name);
    EXPECT_EQ(Control.Kind, Expected.Kind);
    // Group is empty for a control placed directly in the window, so it is followed only when set;
    // otherwise the name compared is "".
    EXPECT_EQ(Control.Group ? Form1Description.Control(*Control.Group).Name : "", Expected.Group);
    EXPECT_EQ(Control.Place, Expected.Place);
    EXPECT_EQ(Control.Caption, Expected.Caption);
    EXPECT_EQ(Control.Visible, Expected.Visible);
    // Comparing addresses shows that looking up an id returns this very entry and not a copy or
    // another control with equal values.
    EXPECT_EQ(&Form1Description.Control(Expected.Id), &Control);
  }
}

TEST(WindowDescriptionTest, WindowHasItsDesignedCaptionSizePlaceAndYear) {
  EXPECT_EQ(Form1Description.Name, "Form1");
  EXPECT_EQ(Form1Description.Caption, "Dayloom");
  EXPECT_EQ(Form1Description.ClientWidth, 365);
  // The height agrees with the status bar's row in the table: top 353 plus height 19 is 372, the
  // window's bottom edge.
  EXPECT_EQ(Form1Description.ClientHeight, 372);
  EXPECT_EQ(Form1Description.Left, 188);
  EXPECT_EQ(Form1Description.Top, 112);
  EXPECT_EQ(Form1Description.InitialYear, 2000);
  EXPECT_EQ(Form1Description.NoticeWidth, 170);
}

// Four characters are enough for every year in the range. The first year, 2000, lies inside it
// too.
TEST(WindowDescriptionTest, TheYearFieldHoldsFourCharactersFrom1900To2100) {
  EXPECT_EQ(YearFieldRules.MinValue, 1900);
  EXPECT_EQ(YearFieldRules.MaxValue, 2100);
  EXPECT_EQ(YearFieldRules.MaxLength, 4);
}

// The positions matter as much as the words, since the form works with indexes: September is 8,
// and Monday and Sunday are 0 and 1, the numbers stored for the week start. Reordering a list
// would change what a stored number means.
TEST(WindowDescriptionTest, ListsHoldTheEnglishMonthsAndTheTwoWeekStarts) {
  EXPECT_EQ(ItemsOf(IdCombo2),
            (std::vector<std::string>{"January", "February", "March", "April", "May", "June", "July", "August",
                                      "September", "October", "November", "December"}));
  EXPECT_EQ(ItemsOf(IdCombo1), (std::vector<std::string>{"Monday", "Sunday"}));
  for (const TControlDescription& Control : Form1Description.Controls) {
    // Comparing the two truth values checks both directions: a drop-down list must have items, and
    // a control of another kind must have none.
    EXPECT_EQ(Control.Items.empty(), Control.Kind != TControlKind::DropDownList) << Control.Name;
  }
}

TEST(WindowDescriptionTest, TabGoesFromCreateAndViewThroughTheChoicesInTheOrderTheyAreMade) {
  const TControlId Expected[] = {IdButton1,   IdCombo2,    IdSpinEdit1, IdCombo1,
                                 IdCheckBox1, IdCheckBox2, IdCheckBox3, IdButton5, IdButton6};
  EXPECT_EQ(std::vector<TControlId>(Form1TabOrder.begin(), Form1TabOrder.end()),
            std::vector<TControlId>(std::begin(Expected), std::end(Expected)));
}

TEST(WindowDescriptionTest, TheBannerAndTheStatusBarAreTheLinksAndOnlyTheBannerHasATooltip) {
  for (const TControlDescription& Control : Form1Description.Controls) {
    SCOPED_TRACE(Control.Name);
    // Equality also fails for a control that is marked as a link but is neither of these two.
    EXPECT_EQ(Control.Link, Control.Id == IdImage1 || Control.Id == IdStatusBar1);
    EXPECT_EQ(Control.Hint, Control.Id == IdImage1 ? "Click for version information..." : "");
  }
}

// Only the corner moves; the size stays. Combo2 at (64, 25) in GroupBox1 at (8, 80) comes to (72,
// 105), still 153 x 24. A control without a group box keeps its place.
TEST(WindowDescriptionTest, PlaceInTheWindowAddsTheGroupBoxCorner) {
  const std::pair<TControlId, TPlace> Cases[] = {
      {IdCombo2, {72, 105, 153, 24}},    // GroupBox1 at (8, 80)
      {IdSpinEdit1, {232, 104, 65, 26}},
      {IdButton5, {119, 228, 113, 25}},  // GroupBox2 at (8, 152)
      {IdCheckBox3, {72, 280, 273, 17}},
      {IdButton1, {208, 319, 137, 25}},  // in the window itself
      {IdGroupBox2, {8, 152, 353, 161}},
  };
  for (const auto& [Id, Expected] : Cases) {
    EXPECT_EQ(Form1Description.PlaceInWindow(Form1Description.Control(Id)), Expected) << Id;
  }
}

}  // namespace
