#pragma once
// The form logic in a window of plain values: the controls are fields a
// test sets in the user's place, and what the logic shows or asks for is
// recorded. Each test gets a fresh home, fresh settings and a fresh
// documents folder, a fixed clock, fixed regional names and a recording
// opener.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/engine/calendar_file.h"
#include "calendar/form/form_logic.h"
#include "calendar/form/form_view.h"
#include "platform/clock.h"
#include "platform/regional_names.h"
#include "tests/support/fresh_settings.h"
#include "tests/support/test_support.h"

struct ShownBox {
  std::string Caption;
  std::string Text;
};

// The controls start as the window was designed: no month or week start
// selected, year 2000, every box unticked.
class TFakeWindow : public TFormView {
 public:
  int Month = -1;
  std::string Year = "2000";
  int WeekStart = -1;
  bool CheckBox1 = false;
  bool CheckBox2 = false;
  bool CheckBox3 = false;
  std::optional<int> Swatch;  // until painted, the button face
  std::string Notice;
  std::string Address;

  std::vector<ShownBox> Informations;
  bool AnswerOk = true;
  std::vector<ShownBox> Errors;
  std::vector<int> ChooserOpenings;  // the colour each opening started from
  std::optional<int> ChooserAnswer;  // nothing: the user cancels
  int Button3Clicks = 0;
  TBitmap Tile = MakeWeekendTile();
  std::vector<std::string> Captions;  // each caption set, in order; none: the designed "Dayloom"
  // The wait cursor; atomic, as a test may look at it from another thread
  // while the window waits for a calendar.
  std::atomic<bool> Waiting = false;
  int WaitCursorShowings = 0;
  // "Create and view", and what the window was told of the presses that
  // waited while it was greyed, in order: "greyed", "dropped", "enabled".
  std::atomic<bool> Button1Enabled = true;
  std::vector<std::string> BusySteps;
  // The addresses a password was asked for, in order, and the answer the
  // user gives (nothing: the box is cancelled).
  std::vector<std::string> PasswordRequests;
  std::optional<std::string> PasswordAnswer;
  int CalendarsDialogs = 0;

  // After the fields, which it reads and sets.
  TFormLogic Logic;

  explicit TFakeWindow(TEventReader Reader = {}, TKeyring Keyring = NoKeyring())
      : Logic(*this, Reader, std::move(Keyring)) {}

  int MonthIndex() const override { return Month; }
  void SetMonthIndex(int Index) override { Month = Index; }
  std::string YearText() const override { return Year; }
  void SetYearText(const std::string& Text) override { Year = Text; }
  int WeekStartIndex() const override { return WeekStart; }
  void SetWeekStartIndex(int Index) override { WeekStart = Index; }
  bool Checked(TCheckBox Box) const override;
  void SetChecked(TCheckBox Box, bool Ticked) override;
  void SetSwatchColor(int Color) override { Swatch = Color; }
  void SetStatusTexts(const std::string& ANotice, const std::string& AAddress) override;
  bool InformationOkCancel(const std::string& Caption, const std::string& Text) override;
  void ErrorBox(const std::string& Caption, const std::string& Text) override { Errors.push_back({Caption, Text}); }
  std::optional<int> PickColor(int Initial) override;
  // As a platform clicks a button: the click event runs the handler.
  void ClickButton3() override;
  TBitmap& WeekendTile() override { return Tile; }
  void SetCaption(const std::string& Text) override { Captions.push_back(Text); }
  void SetWaitCursor(bool Shown) override;
  void SetButton1Enabled(bool Enabled) override {
    Button1Enabled = Enabled;
    BusySteps.push_back(Enabled ? "enabled" : "greyed");
  }
  void DiscardPendingInput() override { BusySteps.push_back("dropped"); }
  void ShowCalendarsDialog() override { ++CalendarsDialogs; }
  std::optional<std::string> AskPassword(const std::string& Address) override {
    PasswordRequests.push_back(Address);
    return PasswordAnswer;
  }
};

class FormTest : public ::testing::Test {
 protected:
  FormTest();
  ~FormTest() override;

  // A window as at the program's start: created, not yet active; Reader
  // reads its calendars, Keyring keeps their passwords.
  void NewWindow(TEventReader Reader = {}, TKeyring Keyring = NoKeyring());

  // Puts the settings key in place holding the given value lines, such as
  // "\"WeekStart\"=\"0\"".
  void StoreValues(const std::vector<std::string>& ValueLines) const { Settings.Store(ValueLines); }
  // The stored number, or Missing when the value is absent.
  static constexpr int Missing = -12345;
  int Stored(const std::string& ValueName) const;

  std::string DocumentFolder() const { return Documents.Path() + testing_support::PathSeparator; }

  testing_support::FreshSettings Settings;
  testing_support::TempFolder Documents;
  std::vector<std::string> Opened;
  bool OpenerStarts = true;  // whether the desktop could start a program for what it was asked to open
  std::unique_ptr<TFakeWindow> Window;

 private:
  RegionalNames FOldRegionalNames;
};

// A fixed "today" for the first activation.
inline LocalDateTime FixedToday(int Year = 2024, int Month = 9, int Day = 15) {
  return LocalDateTime{Year, Month, Day, 10, 30, 0};
}

// French regional names as 8-bit code page 1252 text, lower-case as the
// locale gives them.
RegionalNames FrenchRegionalNames();
