#pragma once
// What the form logic needs from a window: reading and setting its
// controls, its message boxes, its colour chooser and its hidden button.
// Each window (Qt, Win32) implements it over its own controls; the form
// logic decides everything else.
//
// Setting a control through this interface never runs a handler: the form
// logic runs the ones the platform would (a box ticked from the program
// runs its click handler itself). Texts are 8-bit text of the ANSI code page.

#include <optional>
#include <string>

#include "platform/bitmap.h"

// The window's three tick boxes.
enum class TCheckBox {
  CheckBox1,  // "Color weekends with another color"
  CheckBox2,  // "Use localized names of days and months"
  CheckBox3,  // "Create as PDF instead of HTML"
};

class TFormView {
 public:
  virtual ~TFormView() = default;

  // The month list Combo2: the selected index, 0 = January, -1 for none.
  virtual int MonthIndex() const = 0;
  virtual void SetMonthIndex(int Index) = 0;
  // The year field SpinEdit1: its text as it stands, typed or pasted.
  virtual std::string YearText() const = 0;
  virtual void SetYearText(const std::string& Text) = 0;
  // The week-start list Combo1: 0 = Monday, 1 = Sunday, -1 for none.
  virtual int WeekStartIndex() const = 0;
  virtual void SetWeekStartIndex(int Index) = 0;
  virtual bool Checked(TCheckBox Box) const = 0;
  virtual void SetChecked(TCheckBox Box, bool Ticked) = 0;

  // Paints the swatch Panel1 in Color (red in the low byte, blue in bits
  // 16 to 23).
  virtual void SetSwatchColor(int Color) = 0;
  // The two panels of the status bar: the maker's notice, then the
  // maker's web address.
  virtual void SetStatusTexts(const std::string& Notice, const std::string& Address) = 0;

  // A modal message centred on the screen with the information icon, OK
  // (the default) and Cancel (Esc); true when the user pressed OK. Text
  // breaks its lines with single CRs.
  virtual bool InformationOkCancel(const std::string& Caption, const std::string& Text) = 0;
  // A modal error box: the stop icon and one OK.
  virtual void ErrorBox(const std::string& Caption, const std::string& Text) = 0;
  // The colour chooser ColorDialog1, modal, in its basic form, opened on
  // Initial: the colour the user confirmed, or nothing when cancelled.
  virtual std::optional<int> PickColor(int Initial) = 0;

  // Clicks the hidden Button3 as the platform clicks a button: its click
  // event runs TFormLogic::Button3Click inside the error wrapper.
  virtual void ClickButton3() = 0;
  // The weekend tile held by the hidden picture Image2, which the PDF
  // calendar draws.
  virtual TBitmap& WeekendTile() = 0;

  // For the calendars of a run (calendar_sources.h); the form logic calls
  // these only once a calendar has been added, so a window that takes no
  // calendars need not override them.
  // The window's caption, in place of the designed "Dayloom".
  virtual void SetCaption(const std::string& Text) { static_cast<void>(Text); }
  // The wait cursor over the window while Waiting, its own cursors after.
  virtual void SetWaitCursor(bool Waiting) { static_cast<void>(Waiting); }
  // "Create and view" (Button1) enabled, or greyed and taking no click or
  // key while the calendars are read (busy_window.h).
  virtual void SetButton1Enabled(bool Enabled) { static_cast<void>(Enabled); }
  // Drops the clicks and key presses that reached the window and wait to
  // be handled.
  virtual void DiscardPendingInput() {}

  // The window's list of calendars (TFormLogic::SavedCalendars).
  // The "Calendars" dialog, modal, opened by Button6: the list as rows, each
  // with its tick (Shown), its name (CalendarShortName) and its source,
  // and the buttons "Add file...", "Add address...", "Remove" and "Close".
  // Each change the user makes goes at once, through TFormLogic::Run, to
  // AddCalendarFile, AddCalendarAddress, SetCalendarShown or RemoveCalendar,
  // after which the dialog shows the list again as SavedCalendars() gives it.
  virtual void ShowCalendarsDialog() {}
  // Asks, in a modal box, for the password of a calendar address; Address
  // is shown as it is, without any password. Nothing when cancelled.
  virtual std::optional<std::string> AskPassword(const std::string& Address) {
    static_cast<void>(Address);
    return std::nullopt;
  }
};
