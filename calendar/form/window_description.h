#pragma once
// The main window as designed, in one table: each control's id, name,
// kind, caption, group box, place, visibility and place in the tab order,
// and the window's own client size, screen position and first year. The
// Qt window and the Win32 window build their controls from it, and their
// tests check the real controls against it: a control moved here moves in
// both. No toolkit here.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "calendar/engine/names.h"
#include "calendar/form/error_box.h"

// The identifiers of the window's controls, one for each control named in
// the design.
enum TControlId : int {
  IdImage1 = 100,
  IdGroupBox1,
  IdCombo2,
  IdSpinEdit1,        // the year field (on Win32 its edit control)
  IdSpinEdit1Arrows,  // its spin buttons, where they are a control of their own (Win32's up-down control)
  IdGroupBox2,
  IdCombo1,
  IdCheckBox1,
  IdPanel1,
  IdButton5,
  IdCheckBox2,
  IdCheckBox3,
  IdButton1,
  IdStatusBar1,
  IdImage2,
  IdButton3,
  IdButton6,  // "Calendars...", added after the designed controls: the window's list of calendars
};

enum class TControlKind {
  Picture,       // a bitmap, the size of its place
  GroupBox,      // a captioned frame around the controls placed in it
  DropDownList,  // list only: its items, the open list showing all of them, none selected at first
  SpinEdit,      // the year field: a number field with spin buttons, the year field's rules
  CheckBox,      // unticked at first
  Panel,         // a raised swatch in the button-face colour, no caption
  Button,        // a push button, never the window's default one
  StatusBar,     // the maker's notice in the first panel, the address in the rest
};

// Left, top, width and height in pixels.
struct TPlace {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  constexpr bool operator==(const TPlace&) const = default;
};

inline constexpr int NotATabStop = -1;

struct TControlDescription {
  TControlId Id;
  std::string_view Name;
  TControlKind Kind;
  std::optional<TControlId> Group = {};  // the group box the control sits in; none: the window itself
  TPlace Place;                          // within the group box's client area, or the window's
  std::string_view Caption = {};
  std::span<const std::string_view> Items = {};  // a list's items, index 0 first
  bool Visible = true;
  int TabOrder = NotATabStop;  // 0 is the first control Tab reaches, and has the focus at first
  std::string_view Hint = {};  // the tooltip
  bool Link = false;           // the hand pointer, and a click anywhere on it runs its handler
};

struct TWindowDescription {
  std::string_view Name;
  std::string_view Caption;
  int ClientWidth;
  int ClientHeight;
  int Left;  // on the screen, as designed: the window is not centred
  int Top;
  int InitialYear;  // the year field's value until the first activation
  int NoticeWidth;  // the status bar's first panel
  std::span<const TControlDescription> Controls;

  constexpr const TControlDescription& Control(TControlId Id) const {
    for (const TControlDescription& Each : Controls) {
      if (Each.Id == Id) return Each;
    }
    std::abort();  // every id but the spin buttons' names a control of the table
  }

  // Where a control lies within the window's client area: a group box's
  // corner plus its place within the group box.
  constexpr TPlace PlaceInWindow(const TControlDescription& Each) const {
    if (!Each.Group) return Each.Place;
    const TPlace& Group = Control(*Each.Group).Place;
    return {Group.Left + Each.Place.Left, Group.Top + Each.Place.Top, Each.Place.Width, Each.Place.Height};
  }
};

inline constexpr std::array<std::string_view, 2> WeekStartItems{"Monday", "Sunday"};

// The shown controls from top to bottom, then the hidden ones. A group box
// comes before the controls it frames, so that it is there when they are
// made inside it.
inline constexpr TControlDescription Form1Controls[] = {
    {.Id = IdImage1, .Name = "Image1", .Kind = TControlKind::Picture, .Place = {0, 0, 368, 67},
     .Hint = "Click for version information...", .Link = true},
    {.Id = IdGroupBox1, .Name = "GroupBox1", .Kind = TControlKind::GroupBox, .Place = {8, 80, 353, 65},
     .Caption = "For which month would you like to make a calendar?"},
    {.Id = IdCombo2, .Name = "Combo2", .Kind = TControlKind::DropDownList, .Group = IdGroupBox1,
     .Place = {64, 25, 153, 24}, .Items = EnglishMonthTexts, .TabOrder = 1},
    {.Id = IdSpinEdit1, .Name = "SpinEdit1", .Kind = TControlKind::SpinEdit, .Group = IdGroupBox1,
     .Place = {224, 24, 65, 26}, .TabOrder = 2},
    {.Id = IdGroupBox2, .Name = "GroupBox2", .Kind = TControlKind::GroupBox, .Place = {8, 152, 353, 161},
     .Caption = "Should a week start on Monday or Sunday?"},
    {.Id = IdCombo1, .Name = "Combo1", .Kind = TControlKind::DropDownList, .Group = IdGroupBox2,
     .Place = {64, 25, 145, 24}, .Items = WeekStartItems, .TabOrder = 3},
    {.Id = IdCheckBox1, .Name = "CheckBox1", .Kind = TControlKind::CheckBox, .Group = IdGroupBox2,
     .Place = {64, 56, 257, 17}, .Caption = "Color weekends with another color", .TabOrder = 4},
    {.Id = IdPanel1, .Name = "Panel1", .Kind = TControlKind::Panel, .Group = IdGroupBox2, .Place = {80, 76, 25, 25}},
    {.Id = IdButton5, .Name = "Button5", .Kind = TControlKind::Button, .Group = IdGroupBox2,
     .Place = {111, 76, 113, 25}, .Caption = "Select color...", .TabOrder = 7},
    {.Id = IdCheckBox2, .Name = "CheckBox2", .Kind = TControlKind::CheckBox, .Group = IdGroupBox2,
     .Place = {64, 104, 273, 17}, .Caption = "Use localized names of days and months", .TabOrder = 5},
    {.Id = IdCheckBox3, .Name = "CheckBox3", .Kind = TControlKind::CheckBox, .Group = IdGroupBox2,
     .Place = {64, 128, 273, 17}, .Caption = "Create as PDF instead of HTML", .TabOrder = 6},
    {.Id = IdButton1, .Name = "Button1", .Kind = TControlKind::Button, .Place = {208, 319, 137, 25},
     .Caption = "Create and view", .TabOrder = 0},
    {.Id = IdStatusBar1, .Name = "StatusBar1", .Kind = TControlKind::StatusBar, .Place = {0, 353, 365, 19},
     .Link = true},
    // Not of the designed window: the list of calendars, in the free room
    // left of "Create and view", last in the tab order.
    {.Id = IdButton6, .Name = "Button6", .Kind = TControlKind::Button, .Place = {8, 319, 113, 25},
     .Caption = "Calendars...", .TabOrder = 8},
    // Never shown: the weekend tile the PDF calendar draws, and the button
    // whose click makes the PDF calendar.
    {.Id = IdImage2, .Name = "Image2", .Kind = TControlKind::Picture, .Place = {16, 56, 105, 137}, .Visible = false},
    {.Id = IdButton3, .Name = "Button3", .Kind = TControlKind::Button, .Place = {272, 194, 75, 25},
     .Caption = "Button3", .Visible = false},
};

inline constexpr TWindowDescription Form1Description{
    .Name = "Form1",
    .Caption = ApplicationTitle,
    .ClientWidth = 365,
    .ClientHeight = 372,
    .Left = 188,
    .Top = 112,
    .InitialYear = 2000,
    .NoticeWidth = 170,
    .Controls = Form1Controls,
};

// The controls Tab goes through, in its order: TabOrder 0, 1, 2 ...
inline constexpr auto Form1TabOrder = [] {
  constexpr std::size_t Count = std::ranges::count_if(
      Form1Controls, [](const TControlDescription& Each) { return Each.TabOrder != NotATabStop; });
  std::array<TControlId, Count> Order{};
  for (const TControlDescription& Each : Form1Controls) {
    if (Each.TabOrder != NotATabStop) Order.at(static_cast<std::size_t>(Each.TabOrder)) = Each.Id;
  }
  return Order;
}();
