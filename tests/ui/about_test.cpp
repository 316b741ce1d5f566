// The version message behind the banner, the status-bar link, and the
// standard message boxes the window shows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "calendar/engine/product.h"
#include "calendar/ui/image_control.h"
#include "calendar/ui/message_boxes.h"
#include "calendar/ui/status_bar.h"
#include "tests/ui/window_fixture.h"

namespace {

using AboutTest = WindowTest;

// Lines are parted by carriage returns alone. Five of them make six lines, the second and fifth of
// which are empty.
const std::string VersionMessage =
    "Dayloom version 3.1\r\r"
    "https://www.norvane.example/\r"
    "https://www.norvane.example/dayloom/\r\r"
    "Visit Norvane web site for more information and other interesting programs.";

TEST_F(AboutTest, BannerClickShowsTheVersionMessageAndOkOpensTheMakersSite) {
  ShowAndActivate();
  AnswerOk = true;
  QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, QPoint(100, 30));
  ASSERT_EQ(Informations.size(), 1u);
  EXPECT_EQ(Informations[0].Caption, "Information");
  EXPECT_EQ(Informations[0].Text, VersionMessage);
  EXPECT_EQ(std::count(VersionMessage.begin(), VersionMessage.end(), '\r'), 5);
  EXPECT_EQ(VersionMessage.find('\n'), std::string::npos);
  EXPECT_EQ(Opened, std::vector<std::string>{MakerSiteAddress});
  // Both addresses stand in the message, so this makes sure that OK leads to the maker's site and
  // not to the product page.
  EXPECT_NE(Opened[0], ProductPageAddress);
}

TEST_F(AboutTest, CancelOpensNothingAndKeepsTheUsersChoices) {
  ShowAndActivate();
  // Set after activation and different from the month that activation selects, so a window that
  // reset its controls on Cancel would be noticed.
  Form->Combo2->setCurrentIndex(2);
  AnswerOk = false;
  QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, QPoint(300, 60));
  EXPECT_EQ(Informations.size(), 1u);
  EXPECT_TRUE(Opened.empty());
  EXPECT_EQ(Form->Combo2->currentIndex(), 2);
}

TEST_F(AboutTest, ClickOnEitherStatusPanelOpensTheMakersSite) {
  ShowAndActivate();
  QTest::mouseClick(Form->StatusBar1, Qt::LeftButton, {}, Form->StatusBar1->PanelRect(0).center());
  QTest::mouseClick(Form->StatusBar1, Qt::LeftButton, {}, Form->StatusBar1->PanelRect(1).center());
  // One entry for each click, so neither panel can be dead and neither can open the site twice.
  EXPECT_EQ(Opened, (std::vector<std::string>{MakerSiteAddress, MakerSiteAddress}));
  EXPECT_TRUE(Informations.empty());
}

// Runs Show while Answer deals with the modal box it opens.
template <class Result>
Result WithModalBox(const std::function<Result()>& Show, const std::function<void(QMessageBox&)>& Answer) {
  bool Answered = false;
  // The timer has to be queued before Show, which blocks until the box closes. It fires inside the
  // event loop that the modal box runs, when the box is already the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    Answered = true;
    // Answer must close the box, because Show returns only after that.
    Answer(*Box);
  });
  Result Value = Show();
  // The assertion in the timer's function leaves only that function. This check also catches a
  // Show that came back without opening a box.
  EXPECT_TRUE(Answered);
  return Value;
}

QStringList ButtonTexts(const QMessageBox& Box) {
  QStringList Texts;
  // Button texts may carry an ampersand that marks the shortcut letter. Dropping it and sorting
  // the list keeps the comparison free of shortcuts and button order.
  for (const QAbstractButton* Button : Box.buttons()) Texts << Button->text().remove(u'&');
  Texts.sort();
  return Texts;
}

TEST(StandardMessageBoxTest, InformationBoxShowsSixLinesWithOkAsDefaultAndCancelOnEscape) {
  const TMessageBoxes Boxes = StandardMessageBoxes();
  const auto Show = [&] { return Boxes.InformationOkCancel("Information", VersionMessage); };
  // The result type is named because the compiler cannot deduce it from a lambda passed as a
  // std::function.
  const bool EscapeAnswer = WithModalBox<bool>(Show, [](QMessageBox& Box) {
    EXPECT_EQ(Box.windowTitle(), "Information");
    EXPECT_EQ(Box.icon(), QMessageBox::Information);
    // The message's five carriage returns must arrive as five line feeds, which split into six
    // parts.
    EXPECT_EQ(Box.text().split(u'\n').size(), 6) << Box.text().toStdString();
    EXPECT_FALSE(Box.text().contains(u'\r'));
    EXPECT_EQ(ButtonTexts(Box), (QStringList{"Cancel", "OK"}));
    EXPECT_EQ(Box.defaultButton(), Box.button(QMessageBox::Ok));
    // Escape closes the box as Cancel would, so the call gives false. Return below presses the
    // default OK and gives true.
    QTest::keyClick(&Box, Qt::Key_Escape);
  });
  EXPECT_FALSE(EscapeAnswer);
  const bool EnterAnswer = WithModalBox<bool>(Show, [](QMessageBox& Box) { QTest::keyClick(&Box, Qt::Key_Return); });
  EXPECT_TRUE(EnterAnswer);
}

TEST(StandardMessageBoxTest, ErrorBoxHasTheStopIconAndOneOk) {
  const TMessageBoxes Boxes = StandardMessageBoxes();
  WithModalBox<int>(
      [&] {
        Boxes.Error("Dayloom", "Cannot create file /tmp/x/calendar.html.");
        // The 0 only gives WithModalBox a value to hand back; nobody checks it.
        return 0;
      },
      [](QMessageBox& Box) {
        EXPECT_EQ(Box.windowTitle(), "Dayloom");
        EXPECT_EQ(Box.icon(), QMessageBox::Critical);
        EXPECT_EQ(Box.text(), "Cannot create file /tmp/x/calendar.html.");
        EXPECT_EQ(ButtonTexts(Box), QStringList{"OK"});
        Box.button(QMessageBox::Ok)->click();
      });
}

}  // namespace
