// The first activation: today's month and year, and the two stored
// choices, read once per run.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "calendar/ui/spin_edit.h"
#include "platform/clock.h"
#include "tests/ui/window_fixture.h"

namespace {

using FormActivateTest = WindowTest;

struct WeekStartCase {
  const char* Label;
  // Value lines as they stand in the registry file, quotes included; an empty list stores nothing.
  std::vector<std::string> Stored;
  int ExpectedIndex;
};

TEST_F(FormActivateTest, StoredWeekStartSelectsItsDayOrNothing) {
  // A missing value means Sunday, index 1. A number other than 0 or 1 selects nothing and is not
  // an error.
  const WeekStartCase Cases[] = {
      {"absent", {}, 1},
      {"0", {"\"WeekStart\"=\"0\""}, 0},
      {"1", {"\"WeekStart\"=\"1\""}, 1},
      {"2", {"\"WeekStart\"=\"2\""}, -1},
      {"-1", {"\"WeekStart\"=\"-1\""}, -1},
  };
  for (const WeekStartCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    // The values have to be stored before the window is activated, because it reads them only
    // then.
    StoreValues(Case.Stored);
    ShowAndActivate();
    EXPECT_EQ(Form->Combo2->currentIndex(), 8);  // September
    EXPECT_EQ(Form->Combo1->currentIndex(), Case.ExpectedIndex);
    EXPECT_EQ(Form->SpinEdit1->Text(), "2024");
    EXPECT_FALSE(Form->CheckBox2->isChecked());
    EXPECT_TRUE(Errors.empty());
    // Destroys the window, so the next round gets a new one whose first activation reads the
    // values again.
    Form.reset();
  }
}

TEST_F(FormActivateTest, FirstRunShowsTodayAndSundayAndWritesNothing) {
  ShowAndActivate();
  EXPECT_EQ(Form->Combo2->currentText(), "September");
  EXPECT_EQ(Form->Combo1->currentText(), "Sunday");
  EXPECT_EQ(Form->SpinEdit1->Value(), 2024);
  EXPECT_FALSE(Form->CheckBox1->isChecked());
  EXPECT_FALSE(Form->CheckBox2->isChecked());
  EXPECT_FALSE(Form->CheckBox3->isChecked());
  // Reading created the key, and nothing was stored in it.
  EXPECT_EQ(testing_support::ReadFile(RegistryPath()),
            "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n");
}

TEST_F(FormActivateTest, WeekStartOfAnotherTypeShowsTheErrorAndSkipsTheRest) {
  // A dword where a string is expected stops the reading. The valid Localized value is there to
  // show this: had reading gone on, its box would be ticked.
  StoreValues({"\"WeekStart\"=dword:00000001", "\"Localized\"=\"1\""});
  ShowAndActivate();
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0].Caption, "Dayloom");
  // The message ends in a quote mark, so no full stop is added.
  EXPECT_EQ(Errors[0].Text, "Invalid data type for 'WeekStart'");
  // These checks show the order of the steps: the month is set before the week start is read, the
  // year after it. So the month is today's, while the year keeps its starting value of 2000.
  EXPECT_EQ(Form->Combo2->currentIndex(), 8);
  EXPECT_EQ(Form->Combo1->currentIndex(), -1);
  EXPECT_EQ(Form->SpinEdit1->Text(), "2000");
  EXPECT_FALSE(Form->CheckBox2->isChecked());
}

struct LocalizedCase {
  const char* Stored;
  bool Ticked;
};

TEST_F(FormActivateTest, OnlyAStoredOneTicksTheLocalizedBoxAndIsWrittenBack) {
  // "+1" reads as 1; finding "1" afterwards shows it was written back.
  const LocalizedCase Cases[] = {{"+1", true}, {"0", false}, {"2", false}};
  for (const LocalizedCase& Case : Cases) {
    SCOPED_TRACE(Case.Stored);
    StoreValues({std::string("\"Localized\"=\"") + Case.Stored + "\""});
    const std::string Before = testing_support::ReadFile(RegistryPath());
    ShowAndActivate();
    EXPECT_EQ(Form->CheckBox2->isChecked(), Case.Ticked);
    const std::string After = testing_support::ReadFile(RegistryPath());
    if (Case.Ticked) {
      EXPECT_NE(After.find("\"Localized\"=\"1\""), std::string::npos) << After;
    } else {
      // Any other number leaves the file as it was, byte for byte.
      EXPECT_EQ(After, Before);
    }
    Form.reset();
  }
}

TEST_F(FormActivateTest, LocalizedOfAnotherTypeLeavesOnlyTheBoxUnticked) {
  StoreValues({"\"WeekStart\"=\"0\"", "\"Localized\"=dword:00000001"});
  ShowAndActivate();
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0].Text, "Invalid data type for 'Localized'");
  EXPECT_EQ(Form->Combo2->currentIndex(), 8);
  // Localized is read last, so its error comes when month, week start and year are already set.
  EXPECT_EQ(Form->Combo1->currentIndex(), 0);
  EXPECT_EQ(Form->SpinEdit1->Text(), "2024");
  EXPECT_FALSE(Form->CheckBox2->isChecked());
}

TEST_F(FormActivateTest, TodayAfter2100ShowsTheLastYear) {
  // The clock is replaced before the window activates. The year 2150 is cut to 2100, while the
  // month is still taken from the clock, January being index 0.
  SetClock([] { return FixedToday(2150, 1, 1); });
  ShowAndActivate();
  EXPECT_EQ(Form->Combo2->currentIndex(), 0);
  EXPECT_EQ(Form->SpinEdit1->Text(), "2100");
}

TEST_F(FormActivateTest, LaterActivationsKeepTheUsersChoices) {
  ShowAndActivate();
  // Both values differ from the clock's September 2024, so a second run of the first activation
  // would overwrite them visibly.
  Form->Combo2->setCurrentIndex(0);
  Form->SpinEdit1->SetValue(1999);

  // Another window takes the focus, as a dialog does, and gives it back.
  QWidget Other;
  Other.show();
  Other.activateWindow();
  // Activation arrives through the window system some time later. Without this wait the form might
  // never lose the focus, and the test would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
  Other.close();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));

  EXPECT_EQ(Form->Combo2->currentIndex(), 0);
  EXPECT_EQ(Form->SpinEdit1->Text(), "1999");
}

}  // namespace
