// The year field: what it takes from the keyboard and the clipboard, how
// it steps and clamps, and the year the engine gets from it.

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
    Field->SetRange(1900, 2100);
    Field->SetMaxLength(4);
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

TEST_F(YearFieldTest, TypingTakesDigitsSignsAndTheDecimalSeparatorOnly) {
  const QString Separator = QLocale().decimalPoint();
  const TypingCase Cases[] = {
      {"2024", "2024", 0},
      {"20a4", "204", 1},
      {"+-" + Separator, "+-" + Separator, 0},
      {"x", "", 1},
      {" 1", "1", 1},
      {"12345", "1234", 0},  // four characters fit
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

struct LeavingCase {
  QString Typed;
  QString After;
};

TEST_F(YearFieldTest, LeavingBringsANumberIntoRangeAndLeavesOtherText) {
  const LeavingCase Cases[] = {
      {"1850", "1900"}, {"2500", "2100"}, {"-5", "1900"}, {"2024", "2024"},
      {"1900", "1900"}, {"2100", "2100"}, {"+", "+"},     {"", ""},
  };
  for (const LeavingCase& Case : Cases) {
    SCOPED_TRACE(Case.Typed.toStdString());
    Retype(Case.Typed);
    LeaveField();
    EXPECT_EQ(Field->Text(), Case.After);
  }
}

TEST_F(YearFieldTest, ValueReadsTheTextUnclampedOrTheMinimum) {
  const std::pair<QString, int> Cases[] = {
      {"2500", 2500}, {"1850", 1850}, {"$7D0", 2000}, {"abcd", 1900}, {"", 1900}, {"+", 1900}, {"20.5", 1900},
  };
  for (const auto& [Text, Value] : Cases) {
    Field->SetText(Text);
    EXPECT_EQ(Field->Value(), Value) << Text.toStdString();
  }
}

struct StepCase {
  QString Text;
  Qt::Key Key;
  QString After;
};

TEST_F(YearFieldTest, ArrowKeysStepByOneAndClamp) {
  const StepCase Cases[] = {
      {"2024", Qt::Key_Up, "2025"},   {"2024", Qt::Key_Down, "2023"}, {"2100", Qt::Key_Up, "2100"},
      {"1900", Qt::Key_Down, "1900"}, {"abcd", Qt::Key_Up, "1901"},   {"abcd", Qt::Key_Down, "1900"},
      {"2500", Qt::Key_Down, "2100"}, {"1850", Qt::Key_Up, "1900"},
  };
  for (const StepCase& Case : Cases) {
    SCOPED_TRACE(Case.Text.toStdString());
    Field->SetText(Case.Text);
    QTest::keyClick(Field, Case.Key);
    EXPECT_EQ(Field->Text(), Case.After);
  }
}

TEST_F(YearFieldTest, SpinButtonsStepByOne) {
  Field->SetValue(2024);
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

TEST_F(YearFieldTest, SettingTheValueWritesItClamped) {
  const std::pair<int, QString> Cases[] = {{2024, "2024"}, {1899, "1900"}, {2101, "2100"}, {-2147483647 - 1, "1900"}};
  for (const auto& [Value, Text] : Cases) {
    Field->SetValue(Value);
    EXPECT_EQ(Field->Text(), Text) << Value;
  }
}

using YearFieldInWindowTest = WindowTest;

TEST_F(YearFieldInWindowTest, LettersInTheFieldMakeTheCalendarFor1900) {
  ShowAndActivate();
  QApplication::clipboard()->setText("abcd");
  Form->SpinEdit1->setFocus();
  Form->SpinEdit1->SetText("");
  QTest::keyClick(Form->SpinEdit1, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(Form->SpinEdit1, Qt::Key_Tab);
  EXPECT_EQ(Form->SpinEdit1->Text(), "abcd");
  EXPECT_EQ(Form->Request().Year, 1900);
}

TEST_F(YearFieldInWindowTest, TypedYearOutsideTheRangeIsCorrectedWhenTabbingAway) {
  ShowAndActivate();
  Form->SpinEdit1->setFocus();
  Form->SpinEdit1->SetText("");
  QTest::keyClicks(Form->SpinEdit1, "2500");
  EXPECT_EQ(Form->Request().Year, 2500);
  QTest::keyClick(Form->SpinEdit1, Qt::Key_Tab);
  EXPECT_EQ(Form->SpinEdit1->Text(), "2100");
  EXPECT_EQ(Form->Request().Year, 2100);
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
