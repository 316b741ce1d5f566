// The standard questions the window asks about calendars: the file dialog,
// the address dialog with its password field, and the password box.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>

#include "calendar/ui/address_dialog.h"
#include "calendar/ui/calendar_questions.h"
#include "calendar/ui/window_font.h"
#include "tests/support/test_support.h"
#include "tests/ui/modal_dialog.h"
#include "tests/ui/qt_printers.h"

namespace {

const TCalendarQuestions Questions = StandardCalendarQuestions();

// Types Text into Field a key at a time, as a keyboard that has each
// letter sends it (QTest::keyClicks takes ASCII only).
void Type(QWidget* Field, const QString& Text) {
  for (const QChar Letter : Text) {
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(Letter));
    QApplication::sendEvent(Field, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(Letter));
    QApplication::sendEvent(Field, &Release);
  }
}

TEST(AddressDialogTest, TakesAnAddressAndAPasswordItShowsNoLetterOf) {
  std::optional<TAddressAnswer> Answer;
  const bool Answered = WithModalDialog<TAddressDialog>(
      [&] { Answer = Questions.AskAddress(nullptr); },
      [](TAddressDialog& Dialog) {
        QPushButton* Ok = Dialog.Buttons->button(QDialogButtonBox::Ok);
        EXPECT_EQ(Dialog.font().pixelSize(), WindowFont().pixelSize());
        EXPECT_FALSE(Ok->isEnabled()) << "OK without an address";
        Type(Dialog.AddressField, QStringLiteral(" https://anna@dav.example.org/Kalender-Zürich/ "));
        EXPECT_TRUE(Ok->isEnabled());
        Dialog.PasswordField->setFocus();
        Type(Dialog.PasswordField, QStringLiteral("s3cret ä"));
        EXPECT_EQ(Dialog.PasswordField->echoMode(), QLineEdit::Password);
        EXPECT_EQ(Dialog.PasswordField->displayText().size(), 8);
        for (const QChar Letter : QStringLiteral("s3cretä"))
          EXPECT_FALSE(Dialog.PasswordField->displayText().contains(Letter));
        QTest::keyClick(Dialog.PasswordField, Qt::Key_Return);
      });
  ASSERT_TRUE(Answered);
  ASSERT_TRUE(Answer.has_value());
  // The blanks a paste brings around an address go; a password keeps them.
  EXPECT_EQ(Answer->Address, "https://anna@dav.example.org/Kalender-Z\xC3\xBCrich/");
  EXPECT_EQ(Answer->Password, "s3cret \xC3\xA4");
}

TEST(AddressDialogTest, CancelledGivesNothing) {
  std::optional<TAddressAnswer> Answer{TAddressAnswer{}};
  ASSERT_TRUE(WithModalDialog<TAddressDialog>([&] { Answer = Questions.AskAddress(nullptr); },
                                              [](TAddressDialog& Dialog) {
                                                QTest::keyClicks(Dialog.AddressField, "https://example.org/a.ics");
                                                QTest::keyClick(Dialog.AddressField, Qt::Key_Escape);
                                              }));
  EXPECT_FALSE(Answer.has_value());
}

TEST(PasswordBoxTest, NamesTheAddressAndShowsNoLetterOfThePassword) {
  std::optional<std::string> Password;
  const bool Answered = WithModalDialog<QInputDialog>(
      [&] { Password = Questions.AskPassword(nullptr, "https://anna@dav.example.org/work/"); },
      [](QInputDialog& Box) {
        EXPECT_EQ(Box.windowTitle(), "Dayloom");
        EXPECT_TRUE(Box.labelText().contains("https://anna@dav.example.org/work/")) << Box.labelText().toStdString();
        EXPECT_EQ(Box.textEchoMode(), QLineEdit::Password);
        auto* Field = Box.findChild<QLineEdit*>();
        ASSERT_NE(Field, nullptr);
        QTest::keyClicks(Field, QStringLiteral("s3cret"));
        EXPECT_FALSE(Field->displayText().contains(u's'));
        QTest::keyClick(Field, Qt::Key_Return);
      });
  ASSERT_TRUE(Answered);
  EXPECT_EQ(Password, "s3cret");
}

TEST(PasswordBoxTest, CancelledGivesNothingAndAPasswordInTheAddressIsNotShown) {
  std::optional<std::string> Password = "not asked";
  ASSERT_TRUE(WithModalDialog<QInputDialog>(
      [&] { Password = Questions.AskPassword(nullptr, "https://anna:s3cret@dav.example.org/work/"); },
      [](QInputDialog& Box) {
        EXPECT_FALSE(Box.labelText().contains("s3cret")) << Box.labelText().toStdString();
        for (const QLabel* Label : Box.findChildren<QLabel*>()) EXPECT_FALSE(Label->text().contains("s3cret"));
        QTest::keyClick(&Box, Qt::Key_Escape);
      }));
  EXPECT_FALSE(Password.has_value());
}

TEST(CalendarFileDialogTest, OffersICalendarFilesThenAllFilesAndGivesTheChosenPathInUtf8) {
  testing_support::TempFolder Folder;
  const std::string Path = Folder.File("Familie Zürich.ics");
  testing_support::WriteFile(Path, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
  std::optional<std::string> Chosen;
  const bool Answered = WithModalDialog<QFileDialog>(
      [&] { Chosen = Questions.ChooseFile(nullptr); },
      [&](QFileDialog& Dialog) {
        EXPECT_EQ(Dialog.nameFilters(), (QStringList{"iCalendar files (*.ics)", "All files (*)"}));
        EXPECT_EQ(Dialog.fileMode(), QFileDialog::ExistingFile);
        Dialog.selectFile(QString::fromUtf8(Path));
        static_cast<QDialog&>(Dialog).accept();  // its Open
      });
  ASSERT_TRUE(Answered);
  EXPECT_EQ(Chosen, Path);
}

TEST(CalendarFileDialogTest, CancelledGivesNothing) {
  std::optional<std::string> Chosen = "not asked";
  ASSERT_TRUE(WithModalDialog<QFileDialog>([&] { Chosen = Questions.ChooseFile(nullptr); },
                                           [](QFileDialog& Dialog) { Dialog.reject(); }));
  EXPECT_FALSE(Chosen.has_value());
}

}  // namespace
