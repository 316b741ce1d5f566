// The window's creation, and its first activation: today's month and year,
// and the two stored choices, read once per run.

#include <gtest/gtest.h>

#include "calendar/engine/product.h"
#include "tests/form/form_fixture.h"

namespace {

using FormActivateTest = FormTest;

TEST_F(FormActivateTest, CreationSetsTheTextsAndPutsTheMakersAddressInTheStatusBar) {
  const TFormLogic& Logic = Window->Logic;
  EXPECT_EQ(Logic.ProgramVersion(), "3.1");
  EXPECT_EQ(Logic.MakerSiteAddress(), MakerSiteAddress);
  EXPECT_EQ(Logic.WeekendColor(), "c0c0c0");
  EXPECT_EQ(Logic.ChooserColor(), 0);
  EXPECT_NE(Window->Notice.find("Norvane"), std::string::npos);
  EXPECT_EQ(Window->Address, MakerSiteAddress);
  // Nothing is read or written before the window is first active.
  EXPECT_FALSE(Settings.KeyExists());
}

struct WeekStartCase {
  const char* Label;
  std::vector<std::string> Stored;
  int ExpectedIndex;
};

TEST_F(FormActivateTest, StoredWeekStartSelectsItsDayOrNothing) {
  const WeekStartCase Cases[] = {
      {"absent", {}, 1},
      {"0", {"\"WeekStart\"=\"0\""}, 0},
      {"1", {"\"WeekStart\"=\"1\""}, 1},
      {"2", {"\"WeekStart\"=\"2\""}, -1},
      {"-1", {"\"WeekStart\"=\"-1\""}, -1},
  };
  for (const WeekStartCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    StoreValues(Case.Stored);
    NewWindow();
    Window->Logic.Activated();
    EXPECT_EQ(Window->Month, 8);  // September
    EXPECT_EQ(Window->WeekStart, Case.ExpectedIndex);
    EXPECT_EQ(Window->Year, "2024");
    EXPECT_FALSE(Window->CheckBox2);
    EXPECT_TRUE(Window->Errors.empty());
  }
}

TEST_F(FormActivateTest, FirstRunShowsTodayAndSundayAndWritesNothing) {
  Window->Logic.Activated();
  EXPECT_EQ(Window->Month, 8);
  EXPECT_EQ(Window->WeekStart, 1);
  EXPECT_EQ(Window->Year, "2024");
  EXPECT_FALSE(Window->CheckBox1);
  EXPECT_FALSE(Window->CheckBox2);
  EXPECT_FALSE(Window->CheckBox3);
  // Reading created the key, and nothing was stored in it.
  EXPECT_TRUE(Settings.KeyExists());
  EXPECT_EQ(Settings.ValueLines(), std::vector<std::string>{});
}

TEST_F(FormActivateTest, WeekStartOfAnotherTypeShowsTheErrorAndSkipsTheRest) {
  StoreValues({"\"WeekStart\"=dword:00000001", "\"Localized\"=\"1\""});
  Window->Logic.Activated();
  ASSERT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Window->Errors[0].Caption, "Dayloom");
  // The message ends in a quote mark, so no full stop is added.
  EXPECT_EQ(Window->Errors[0].Text, "Invalid data type for 'WeekStart'");
  EXPECT_EQ(Window->Month, 8);
  EXPECT_EQ(Window->WeekStart, -1);
  EXPECT_EQ(Window->Year, "2000");
  EXPECT_FALSE(Window->CheckBox2);
}

struct LocalizedCase {
  const char* Stored;
  bool Ticked;
};

TEST_F(FormActivateTest, OnlyAStoredOneTicksTheLocalizedBoxAndIsWrittenBack) {
  // "+1" reads as 1; finding "1" afterwards shows that the box's click
  // handler ran and wrote it back.
  const LocalizedCase Cases[] = {{"+1", true}, {"0", false}, {"2", false}};
  for (const LocalizedCase& Case : Cases) {
    SCOPED_TRACE(Case.Stored);
    StoreValues({std::string("\"Localized\"=\"") + Case.Stored + "\""});
    const std::vector<std::string> Before = Settings.ValueLines();
    NewWindow();
    Window->Logic.Activated();
    EXPECT_EQ(Window->CheckBox2, Case.Ticked);
    const std::vector<std::string> After = Settings.ValueLines();
    if (Case.Ticked) {
      EXPECT_EQ(After, std::vector<std::string>{"\"Localized\"=\"1\""});
    } else {
      EXPECT_EQ(After, Before);
    }
    EXPECT_TRUE(Window->Errors.empty());
  }
}

TEST_F(FormActivateTest, LocalizedOfAnotherTypeLeavesOnlyTheBoxUnticked) {
  StoreValues({"\"WeekStart\"=\"0\"", "\"Localized\"=dword:00000001"});
  Window->Logic.Activated();
  ASSERT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Window->Errors[0].Text, "Invalid data type for 'Localized'");
  EXPECT_EQ(Window->Month, 8);
  EXPECT_EQ(Window->WeekStart, 0);
  EXPECT_EQ(Window->Year, "2024");
  EXPECT_FALSE(Window->CheckBox2);
}

TEST_F(FormActivateTest, TodayAfter2100ShowsTheLastYear) {
  SetClock([] { return FixedToday(2150, 1, 1); });
  Window->Logic.Activated();
  EXPECT_EQ(Window->Month, 0);
  EXPECT_EQ(Window->Year, "2100");
}

TEST_F(FormActivateTest, LaterActivationsKeepTheUsersChoices) {
  Window->Logic.Activated();
  Window->Month = 0;
  Window->Year = "1999";
  // A dialog closing gives the activation back; the settings are not read again.
  StoreValues({"\"WeekStart\"=\"0\""});
  Window->Logic.Activated();
  EXPECT_EQ(Window->Month, 0);
  EXPECT_EQ(Window->Year, "1999");
  EXPECT_EQ(Window->WeekStart, 1);
}

}  // namespace
