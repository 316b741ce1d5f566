// The Qt year field: keys, the clipboard, the arrows and spin buttons, and
// the focus leaving it, each going through the year field's rules (whose
// cases are tested with the form logic).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include "calendar/ui/spin_edit.h"
#include "tests/ui/window_fixture.h"

namespace {

// A year field beside a button that can take the focus from it.
class YearFieldTest : public ::testing::Test {
 protected:
  YearFieldTest() {
    auto* Layout = new QVBoxLayout(&Host);
    Field = new TSpinEdit(&Host);
    Field->SetRules(YearFieldRules);
    Other = new QPushButton("Other", &Host);
    Layout->addWidget(Field);
    Layout->addWidget(Other);
    Host.show();
    Host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Host));
    Field->setFocus();
  }

  void Retype(const QString& Text) {
    Field->SetText("");
    Field->setFocus();
    QTest::keyClicks(Field, Text);
  }

  void LeaveField() {
    Other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(Other->hasFocus());
  }

  QWidget Host;
  TSpinEdit* Field = nullptr;
  QPushButton* Other = nullptr;
};

struct TypingCase {
  QString Keys;
  QString Text;
  int Refused;
};

TEST_F(YearFieldTest, TypedKeysGoThroughTheRulesAndFourCharactersFit) {
  const QString Separator = QLocale().decimalPoint();
  const TypingCase Cases[] = {
      {"2024", "2024", 0},
      {"20a4", "204", 1},
      {"+-" + Separator, "+-" + Separator, 0},
      {"12345", "1234", 0},
  };
  for (const TypingCase& Case : Cases) {
    SCOPED_TRACE(Case.Keys.toStdString());
    QSignalSpy Refusals(Field, &TSpinEdit::KeyRefused);
    Retype(Case.Keys);
    EXPECT_EQ(Field->Text(), Case.Text);
    EXPECT_EQ(Refusals.count(), Case.Refused);
  }
}

TEST_F(YearFieldTest, EnterIsRefusedAndBackspacePasses) {
  Retype("2024");
  QSignalSpy Refusals(Field, &TSpinEdit::KeyRefused);
  QTest::keyClick(Field, Qt::Key_Return);
  QTest::keyClick(Field, Qt::Key_Enter);
  EXPECT_EQ(Refusals.count(), 2);
  QTest::keyClick(Field, Qt::Key_Backspace);
  EXPECT_EQ(Field->Text(), "202");
  EXPECT_EQ(Refusals.count(), 2);
}

TEST_F(YearFieldTest, PastedLettersAreTakenAndKeptAfterLeaving) {
  QApplication::clipboard()->setText("abcdef");
  Retype("");
  QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Field->Text(), "abcd");
  EXPECT_EQ(Field->Value(), 1900);
  LeaveField();
  EXPECT_EQ(Field->Text(), "abcd");
}

TEST_F(YearFieldTest, ArrowKeysAndSpinButtonsStepByOne) {
  Field->SetValue(2024);
  QTest::keyClick(Field, Qt::Key_Up);
  EXPECT_EQ(Field->Text(), "2025");
  QTest::keyClick(Field, Qt::Key_Down);
  EXPECT_EQ(Field->Text(), "2024");
  QStyleOptionSpinBox Option;
  Option.initFrom(Field);
  Option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  Option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QRect Up = Field->style()->subControlRect(QStyle::CC_SpinBox, &Option, QStyle::SC_SpinBoxUp, Field);
  const QRect Down = Field->style()->subControlRect(QStyle::CC_SpinBox, &Option, QStyle::SC_SpinBoxDown, Field);
  QTest::mouseClick(Field, Qt::LeftButton, {}, Up.center());
  EXPECT_EQ(Field->Text(), "2025");
  QTest::mouseClick(Field, Qt::LeftButton, {}, Down.center());
  QTest::mouseClick(Field, Qt::LeftButton, {}, Down.center());
  EXPECT_EQ(Field->Text(), "2023");
}

using YearFieldInWindowTest = WindowTest;

TEST_F(YearFieldInWindowTest, TypedYearOutsideTheRangeIsCorrectedWhenTabbingAway) {
  ShowAndActivate();
  Form->SpinEdit1->setFocus();
  Form->SpinEdit1->SetText("");
  QTest::keyClicks(Form->SpinEdit1, "2500");
  EXPECT_EQ(Form->Logic().Request().Year, 2500);
  QTest::keyClick(Form->SpinEdit1, Qt::Key_Tab);
  EXPECT_EQ(Form->SpinEdit1->Text(), "2100");
  EXPECT_EQ(Form->Logic().Request().Year, 2100);
}

// Switching to another program, or a message box taking the activation,
// is no move to another control: the typed year stays until the focus
// really leaves the field.
TEST_F(YearFieldInWindowTest, DeactivatingTheWindowKeepsTheTypedYear) {
  ShowAndActivate();
  Form->SpinEdit1->setFocus();
  Form->SpinEdit1->SetText("");
  QTest::keyClicks(Form->SpinEdit1, "2500");

  QWidget OtherProgram;
  OtherProgram.show();
  OtherProgram.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&OtherProgram));
  EXPECT_EQ(Form->SpinEdit1->Text(), "2500");

  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  ASSERT_TRUE(Form->SpinEdit1->hasFocus());
  EXPECT_EQ(Form->SpinEdit1->Text(), "2500");
  QTest::keyClick(Form->SpinEdit1, Qt::Key_Tab);
  EXPECT_EQ(Form->SpinEdit1->Text(), "2100");
}

}  // namespace
