// The wiring: each event of the window reaches the handler bound to it, and
// what the form logic sets shows on the Qt controls. What the handlers
// decide is tested with the form logic itself (tests/form).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <optional>

#include "calendar/engine/product.h"
#include "calendar/ui/color_dialog.h"
#include "calendar/ui/image_control.h"
#include "calendar/ui/spin_edit.h"
#include "calendar/ui/status_bar.h"
#include "tests/ui/window_fixture.h"

namespace {

using WindowEventsTest = WindowTest;

TEST_F(WindowEventsTest, OnlyTheFirstActivationSetsTodayAndTheStoredChoices) {
  StoreValues({"\"WeekStart\"=\"0\""});
  ShowAndActivate();
  EXPECT_EQ(Form->Combo2->currentText(), "September");
  EXPECT_EQ(Form->SpinEdit1->Text(), "2024");
  EXPECT_EQ(Form->Combo1->currentText(), "Monday");

  Form->Combo2->setCurrentIndex(0);
  Form->SpinEdit1->SetValue(1999);
  // Another window takes the activation, as a dialog does, and gives it back.
  QWidget Other;
  Other.show();
  Other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
  Other.close();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  EXPECT_EQ(Form->Combo2->currentIndex(), 0);
  EXPECT_EQ(Form->SpinEdit1->Text(), "1999");
}

TEST_F(WindowEventsTest, ABoxTickedByTheFormLogicRunsItsHandlerOnceAndErrorsReachTheErrorBox) {
  // The settings can be read but not written: a folder takes the lock
  // file's place.
  StoreValues({"\"Localized\"=\"1\""});
  std::filesystem::create_directory(RegistryPath() + ".lock");
  ShowAndActivate();
  EXPECT_TRUE(Form->CheckBox2->isChecked());
  ASSERT_EQ(Errors.size(), 1u) << "the box's own signal must not run the handler a second time";
  EXPECT_EQ(Errors[0].Caption, "Dayloom");
  EXPECT_EQ(Errors[0].Text, "Failed to set data for 'Localized'");
}

TEST_F(WindowEventsTest, TheUsersWeekStartAndLocalizedBoxAreStoredAndNothingElse) {
  ShowAndActivate();
  const std::string Before = testing_support::ReadFile(RegistryPath());
  // A selection made by the program, and the boxes without a handler, store nothing.
  Form->Combo1->setCurrentIndex(0);
  QTest::mouseClick(Form->CheckBox1, Qt::LeftButton);
  QTest::mouseClick(Form->CheckBox3, Qt::LeftButton);
  EXPECT_TRUE(Form->CheckBox3->isChecked());
  EXPECT_EQ(testing_support::ReadFile(RegistryPath()), Before);

  Form->Combo1->setFocus();
  QTest::keyClick(Form->Combo1, Qt::Key_Down);
  EXPECT_EQ(Stored("WeekStart"), 1);
  QTest::keyClick(Form->Combo1, Qt::Key_Up);
  EXPECT_EQ(Stored("WeekStart"), 0);

  QTest::mouseClick(Form->CheckBox2, Qt::LeftButton);
  EXPECT_EQ(Stored("Localized"), 1);
  QTest::keyClick(Form->CheckBox2, Qt::Key_Space);
  EXPECT_EQ(Stored("Localized"), 0);
  EXPECT_TRUE(Errors.empty());
}

TEST_F(WindowEventsTest, CreateAndViewIsClickedByMouseOrByEnterOnTheFocusedButton) {
  ShowAndActivate();
  ASSERT_TRUE(Form->Button1->hasFocus()) << "the window opens with Create and view focused";
  const std::string Html = DocumentFolder() + "calendar.html";
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  QTest::keyClick(Form->Button1, Qt::Key_Return);
  QTest::keyClick(Form->Button1, Qt::Key_Enter);
  EXPECT_EQ(Opened, (std::vector<std::string>{Html, Html, Html}));
  EXPECT_TRUE(testing_support::FileExists(Html));
  // No button is the default: Return on a tick box clicks nothing.
  Opened.clear();
  Form->CheckBox1->setFocus();
  QTest::keyClick(Form->CheckBox1, Qt::Key_Return);
  EXPECT_TRUE(Opened.empty());
}

TEST_F(WindowEventsTest, WithThePdfBoxTickedCreateAndViewClicksTheHiddenButton) {
  // The writer's temporary tile files go to the current directory.
  testing_support::TempFolder WorkFolder;
  testing_support::ScopedCurrentDir InWorkFolder(WorkFolder.Path());
  ShowAndActivate();
  QSignalSpy Button3Clicks(Form->Button3, &QPushButton::clicked);
  Form->CheckBox1->setChecked(true);  // the tiles come from the hidden picture
  QTest::mouseClick(Form->CheckBox3, Qt::LeftButton);
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  ASSERT_TRUE(Errors.empty()) << Errors[0].Text;
  EXPECT_EQ(Button3Clicks.count(), 1);
  EXPECT_EQ(Opened, std::vector<std::string>{DocumentFolder() + "calendar.pdf"});
}

TEST_F(WindowEventsTest, SelectColorPaintsTheSwatchAndTicksTheColourBox) {
  ShowAndActivate();
  std::vector<int> Openings;
  Form->ColorDialog1->SetChooser([&](int Initial) {
    Openings.push_back(Initial);
    return std::optional<int>(0x0A0B0C);
  });
  QTest::mouseClick(Form->Button5, Qt::LeftButton);
  QTest::mouseClick(Form->Button5, Qt::LeftButton);
  EXPECT_EQ(Form->Panel1->palette().color(QPalette::Window), QColor(0x0C, 0x0B, 0x0A));
  EXPECT_TRUE(Form->CheckBox1->isChecked());
  EXPECT_EQ(Form->Logic().WeekendColor(), "0C0B0A");
  EXPECT_EQ(Openings, (std::vector<int>{0, 0x0A0B0C}));
}

TEST_F(WindowEventsTest, BannerAndEitherStatusPanelLeadToTheMakersSite) {
  ShowAndActivate();
  AnswerOk = true;
  QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, QPoint(100, 30));
  ASSERT_EQ(Informations.size(), 1u);
  EXPECT_EQ(Informations[0].Caption, "Information");
  QTest::mouseClick(Form->StatusBar1, Qt::LeftButton, {}, Form->StatusBar1->PanelRect(0).center());
  QTest::mouseClick(Form->StatusBar1, Qt::LeftButton, {}, Form->StatusBar1->PanelRect(1).center());
  EXPECT_EQ(Opened, (std::vector<std::string>{MakerSiteAddress, MakerSiteAddress, MakerSiteAddress}));
  EXPECT_EQ(Informations.size(), 1u);
}

}  // namespace
