// The two choices that are stored at the moment the user changes them.

#include <gtest/gtest.h>

#include "tests/form/form_fixture.h"

namespace {

using SettingsHandlersTest = FormTest;

// The list's index is the stored number: 0 for Monday, 1 for Sunday.
TEST_F(SettingsHandlersTest, PickingAWeekStartStoresItAtOnce) {
  Window->Logic.Activated();
  // Activation already selected 1, so 0 is picked first to make a real change. Setting the field
  // raises no event, so the test runs the handler itself.
  Window->WeekStart = 0;
  Window->Logic.Run(&TFormLogic::Combo1Change);
  EXPECT_EQ(Stored("WeekStart"), 0);
  EXPECT_EQ(Settings.ValueLines(), std::vector<std::string>{"\"WeekStart\"=\"0\""});

  Window->WeekStart = 1;
  Window->Logic.Run(&TFormLogic::Combo1Change);
  EXPECT_EQ(Stored("WeekStart"), 1);
  EXPECT_TRUE(Window->Errors.empty());
}

TEST_F(SettingsHandlersTest, TickingAndClearingTheLocalizedBoxStoresOneAndZero) {
  Window->Logic.Activated();
  Window->CheckBox2 = true;
  Window->Logic.Run(&TFormLogic::CheckBox2Click);
  EXPECT_EQ(Stored("Localized"), 1);
  Window->CheckBox2 = false;
  Window->Logic.Run(&TFormLogic::CheckBox2Click);
  EXPECT_EQ(Stored("Localized"), 0);
  EXPECT_TRUE(Window->Errors.empty());
}

TEST_F(SettingsHandlersTest, AFailedWriteShowsTheErrorAndKeepsTheUsersChoice) {
  // A key that cannot be created: reads give defaults, writes fail.
  Settings.BlockKey();
  // The failed read falls back to the default 1 without an error box, so the errors counted below
  // come from the writes alone.
  Window->Logic.Activated();
  ASSERT_TRUE(Window->Errors.empty());
  ASSERT_EQ(Window->WeekStart, 1);

  Window->WeekStart = 0;
  Window->Logic.Run(&TFormLogic::Combo1Change);
  ASSERT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Window->Errors[0].Caption, "Dayloom");
  EXPECT_EQ(Window->Errors[0].Text, "Failed to set data for 'WeekStart'");
  EXPECT_EQ(Window->WeekStart, 0);

  // The second failure is added after the first, which shows that one failed write does not stop
  // later handlers from trying.
  Window->CheckBox2 = true;
  Window->Logic.Run(&TFormLogic::CheckBox2Click);
  ASSERT_EQ(Window->Errors.size(), 2u);
  EXPECT_EQ(Window->Errors[1].Text, "Failed to set data for 'Localized'");
  EXPECT_TRUE(Window->CheckBox2);
  // Neither write left a value, although the window still shows both choices.
  EXPECT_EQ(Stored("WeekStart"), Missing);
  EXPECT_EQ(Stored("Localized"), Missing);
}

}  // namespace
