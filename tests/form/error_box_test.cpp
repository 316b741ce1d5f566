// The error box's text rule and the wrapper every handler runs in.

#include <gtest/gtest.h>

#include "calendar/form/error_box.h"
#include "platform/errors.h"
#include "tests/form/form_fixture.h"

namespace {

// The last byte decides: a full stop is added when that byte is greater than '.', which is 46. The
// quote marks (39 and 34) and '-' (45) are below it and '/' (47) is above it. A final '.' is not
// doubled, and empty text stays empty because it has no last byte.
TEST(ErrorBoxTextTest, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
  const std::pair<std::string, std::string> Cases[] = {
      {"Cannot create file /tmp/a/calendar.html", "Cannot create file /tmp/a/calendar.html."},
      {"Stream write error", "Stream write error."},
      {"Invalid data type for 'WeekStart'", "Invalid data type for 'WeekStart'"},  // quote mark
      {"Failed to set data for \"x\"", "Failed to set data for \"x\""},
      {"Ends with a stop.", "Ends with a stop."},
      {"Ends with a dash -", "Ends with a dash -"},  // '-' is just before '.'
      {"Ends with a slash /", "Ends with a slash /."},  // '/' just after
      {"Value 7", "Value 7."},
      {"caf\xe9", "caf\xe9."},  // bytes of 128 and above sort after '.'
      {"", ""},
  };
  for (const auto& [Message, Shown] : Cases) EXPECT_EQ(ErrorBoxText(Message), Shown) << Message;
}

// Three handlers run under one report. An error with a message reports that message, a thrown
// value of another type reports "Unknown error", and a handler that returns normally reports
// nothing, so two entries are expected.
TEST(RunGuardedTest, AnErrorEndsTheHandlerAndGoesToTheReport) {
  std::vector<std::string> Reported;
  const auto Report = [&](const std::string& Message) { Reported.push_back(Message); };
  EXPECT_NO_THROW(RunGuarded([] { throw EFCreateError("/tmp/x/calendar.html"); }, Report));
  EXPECT_NO_THROW(RunGuarded([] { throw 42; }, Report));
  EXPECT_NO_THROW(RunGuarded([] {}, Report));
  EXPECT_EQ(Reported, (std::vector<std::string>{"Cannot create file /tmp/x/calendar.html", "Unknown error"}));
}

using HandlerErrorTest = FormTest;

TEST_F(HandlerErrorTest, AnErrorInAHandlerShowsTheBoxAndTheWindowStaysUsable) {
  // Activation comes first because it sets the month from the clock; run later, it would overwrite
  // the -1 set below.
  Window->Logic.Activated();
  // With no month selected the engine refuses the date.
  Window->Month = -1;
  EXPECT_NO_THROW(Window->Logic.Run(&TFormLogic::Button1Click));
  ASSERT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Window->Errors[0].Caption, "Dayloom");
  EXPECT_EQ(Window->Errors[0].Text, "Invalid argument to date encode.");
  EXPECT_TRUE(Opened.empty());

  // The same window is used without a new activation. The error count staying at 1 and one opened
  // target show that the earlier failure left nothing behind that blocks the next click.
  Window->Month = 0;
  Window->Logic.Run(&TFormLogic::Button1Click);
  EXPECT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Opened.size(), 1u);
}

}  // namespace
