#pragma once
// A main window made for one test: home, settings and documents in fresh
// folders, no session bus (so no keyring), a fixed clock, and the opener,
// the message boxes and the questions about calendars replaced by
// recorders.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/ui/Unit1.h"
#include "platform/clock.h"
#include "tests/support/test_support.h"
#include "tests/ui/qt_printers.h"

struct ShownBox {
  std::string Caption;
  std::string Text;
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Makes the window; a test that stores settings first calls it after.
  TForm1& MakeForm();
  // Shows the window and waits until it is active, which runs FormActivate.
  void ShowAndActivate();

  // The settings file, for a test to prepare or inspect.
  std::string RegistryPath() const;
  // Writes a settings file whose key holds the given value lines, such as
  // "\"WeekStart\"=\"0\"".
  void StoreValues(const std::vector<std::string>& ValueLines) const;
  // The stored number, or Missing when the value is absent.
  static constexpr int Missing = -12345;
  int Stored(const std::string& ValueName) const;

  std::string DocumentFolder() const { return Documents.Path() + "/"; }

  testing_support::TempHome Home;
  // A bus address where nothing listens: the window finds no Secret
  // Service, and no test reaches the keyring of the user who runs it.
  testing_support::ScopedEnv NoSessionBus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + Home.ConfigHome() + "/no-bus"};
  testing_support::TempFolder Documents;
  std::vector<std::string> Opened;
  bool OpenerStarts = true;  // whether the desktop could start a program for what it was asked to open
  std::vector<ShownBox> Errors;
  std::vector<ShownBox> Informations;
  bool AnswerOk = true;
  // The answers to the questions about calendars; nothing is a cancel.
  std::optional<std::string> FileToChoose;
  std::optional<TAddressAnswer> AddressToType;
  std::optional<std::string> PasswordToType;
  std::vector<std::string> PasswordsAskedFor;  // the addresses named
  std::unique_ptr<TForm1> Form;
};

// A fixed "today" for the window's first activation.
inline LocalDateTime FixedToday(int Year = 2024, int Month = 9, int Day = 15) {
  return LocalDateTime{Year, Month, Day, 10, 30, 0};
}
