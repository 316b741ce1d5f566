// The standard message boxes the window shows: the version message's
// information box and the error box.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "calendar/ui/message_boxes.h"
#include "tests/ui/qt_printers.h"

namespace {

// Runs Show while Answer deals with the modal box it opens.
template <class Result>
Result WithModalBox(const std::function<Result()>& Show, const std::function<void(QMessageBox&)>& Answer) {
  bool Answered = false;
  QTimer::singleShot(0, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    Answered = true;
    Answer(*Box);
  });
  Result Value = Show();
  EXPECT_TRUE(Answered);
  return Value;
}

QStringList ButtonTexts(const QMessageBox& Box) {
  QStringList Texts;
  for (const QAbstractButton* Button : Box.buttons()) Texts << Button->text().remove(u'&');
  Texts.sort();
  return Texts;
}

TEST(StandardMessageBoxTest, InformationBoxShowsSixLinesWithOkAsDefaultAndCancelOnEscape) {
  // Lines broken by single CRs, as the version message breaks them.
  const std::string Text = "Dayloom version 3.1\r\rhttps://a.example/\rhttps://b.example/\r\rVisit us.";
  const TMessageBoxes Boxes = StandardMessageBoxes();
  const auto Show = [&] { return Boxes.InformationOkCancel("Information", Text); };
  const bool EscapeAnswer = WithModalBox<bool>(Show, [](QMessageBox& Box) {
    EXPECT_EQ(Box.windowTitle(), "Information");
    EXPECT_EQ(Box.icon(), QMessageBox::Information);
    EXPECT_EQ(Box.text().split(u'\n').size(), 6) << Box.text().toStdString();
    EXPECT_FALSE(Box.text().contains(u'\r'));
    EXPECT_EQ(ButtonTexts(Box), (QStringList{"Cancel", "OK"}));
    EXPECT_EQ(Box.defaultButton(), Box.button(QMessageBox::Ok));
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
