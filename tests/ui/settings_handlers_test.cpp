// The two choices that are stored at the moment the user changes them, and
// the ones that are not.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <filesystem>

#include "tests/ui/window_fixture.h"

namespace {

using SettingsHandlersTest = WindowTest;

TEST_F(SettingsHandlersTest, PickingMondayStoresZeroAtOnce) {
  ShowAndActivate();
  ASSERT_EQ(Form->Combo1->currentIndex(), 1);
  Form->Combo1->setFocus();
  QTest::keyClick(Form->Combo1, Qt::Key_Up);
  EXPECT_EQ(Form->Combo1->currentIndex(), 0);
  EXPECT_EQ(Stored("WeekStart"), 0);
  EXPECT_NE(testing_support::ReadFile(RegistryPath()).find("\"WeekStart\"=\"0\""), std::string::npos);

  QTest::keyClick(Form->Combo1, Qt::Key_Down);
  EXPECT_EQ(Stored("WeekStart"), 1);
}

TEST_F(SettingsHandlersTest, SelectingFromTheProgramStoresNothing) {
  ShowAndActivate();
  Form->Combo1->setCurrentIndex(0);
  Form->Combo2->setCurrentIndex(3);
  EXPECT_EQ(Stored("WeekStart"), Missing);
}

TEST_F(SettingsHandlersTest, TickingAndClearingTheLocalizedBoxStoresOneAndZero) {
  ShowAndActivate();
  QTest::mouseClick(Form->CheckBox2, Qt::LeftButton);
  EXPECT_TRUE(Form->CheckBox2->isChecked());
  EXPECT_EQ(Stored("Localized"), 1);
  QTest::keyClick(Form->CheckBox2, Qt::Key_Space);
  EXPECT_FALSE(Form->CheckBox2->isChecked());
  EXPECT_EQ(Stored("Localized"), 0);
  // A change made by the program is a change of state as well.
  Form->CheckBox2->setChecked(true);
  EXPECT_EQ(Stored("Localized"), 1);
}

TEST_F(SettingsHandlersTest, TickingThePdfBoxOrTheColourBoxStoresNothing) {
  ShowAndActivate();
  const std::string Before = testing_support::ReadFile(RegistryPath());
  QTest::mouseClick(Form->CheckBox3, Qt::LeftButton);
  QTest::mouseClick(Form->CheckBox1, Qt::LeftButton);
  EXPECT_TRUE(Form->CheckBox3->isChecked());
  EXPECT_TRUE(Form->CheckBox1->isChecked());
  EXPECT_EQ(testing_support::ReadFile(RegistryPath()), Before);
}

TEST_F(SettingsHandlersTest, AFailedWriteShowsTheErrorAndKeepsTheUsersChoice) {
  // A plain file where the settings folder belongs: reads give defaults,
  // writes fail.
  std::filesystem::create_directories(Home.ConfigHome());
  testing_support::WriteFile(Home.ConfigHome() + "/Norvane", "not a folder");
  ShowAndActivate();
  ASSERT_TRUE(Errors.empty());
  ASSERT_EQ(Form->Combo1->currentIndex(), 1);

  Form->Combo1->setFocus();
  QTest::keyClick(Form->Combo1, Qt::Key_Up);
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0].Caption, "Dayloom");
  EXPECT_EQ(Errors[0].Text, "Failed to set data for 'WeekStart'");
  EXPECT_EQ(Form->Combo1->currentIndex(), 0);

  QTest::mouseClick(Form->CheckBox2, Qt::LeftButton);
  ASSERT_EQ(Errors.size(), 2u);
  EXPECT_EQ(Errors[1].Text, "Failed to set data for 'Localized'");
  EXPECT_TRUE(Form->CheckBox2->isChecked());
}

}  // namespace
