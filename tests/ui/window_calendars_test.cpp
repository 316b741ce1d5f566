// Calendars on the Qt window: files and addresses dropped on it as another
// program drops them (text/uri-list), its caption, "Create and view" with
// them, the wait cursor while they are read, and the error box for one
// that cannot be read. What the form logic decides about them is tested
// with it (tests/form).

#include <sys/stat.h>

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"
#include "tests/ui/window_fixture.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

const std::string Family =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\n"
    "BEGIN:VEVENT\r\nUID:d\r\nDTSTAMP:20240801T000000Z\r\nSUMMARY:Dentist\r\n"
    "DTSTART:20240910T090000Z\r\nDTEND:20240910T094500Z\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

class WindowCalendarsTest : public WindowTest {
 protected:
  // Drags Data onto the window and drops it there, as another program
  // does; whether the window took the drag, and the drop.
  struct Taken {
    bool Drag = false;
    bool Drop = false;
  };
  Taken DragAndDrop(const QMimeData& Data) {
    const QPoint Where(180, 250);
    QDragEnterEvent Enter(Where, Qt::CopyAction | Qt::LinkAction, &Data, Qt::LeftButton, Qt::NoModifier);
    Enter.setAccepted(false);
    QCoreApplication::sendEvent(Form.get(), &Enter);
    if (!Enter.isAccepted()) return {};
    QDropEvent Drop(QPointF(Where), Qt::CopyAction | Qt::LinkAction, &Data, Qt::LeftButton, Qt::NoModifier);
    Drop.setAccepted(false);
    QCoreApplication::sendEvent(Form.get(), &Drop);
    return {true, Drop.isAccepted()};
  }

  // MIME data holding the lines of a text/uri-list, as it comes from a
  // file manager or a browser.
  static void UriList(QMimeData& Data, const std::string& Lines) {
    Data.setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(Lines));
  }

  std::string HtmlPath() const { return DocumentFolder() + "calendar.html"; }

  testing_support::TempFolder Work;
  testing_support::ScopedEnv Zone{"TZ", "UTC"};
};

TEST_F(WindowCalendarsTest, DroppedCalendarsAreAddedAndNamedInTheCaption) {
  WriteFile(Work.File("family.ics"), Family);
  ShowAndActivate();
  ASSERT_EQ(Form->windowTitle(), "Dayloom");

  QMimeData Other;
  UriList(Other, "file://" + Work.Path() + "/notes.txt\r\nmailto:ana@example.org\r\n");
  EXPECT_FALSE(DragAndDrop(Other).Drag);
  EXPECT_EQ(Form->windowTitle(), "Dayloom");

  QMimeData File;
  UriList(File, "# from a file manager\r\nfile://" + Work.Path() + "/family.ics\r\n");
  const Taken FileDrop = DragAndDrop(File);
  EXPECT_TRUE(FileDrop.Drag);
  EXPECT_TRUE(FileDrop.Drop);
  EXPECT_EQ(Form->windowTitle(), "Dayloom - family.ics");

  // A link dragged from a browser; the .txt beside it is left out.
  QMimeData Link;
  UriList(Link, "https://ana:secret@calendar.example.org/holidays/slovenia.ics\r\nfile:///tmp/notes.txt\r\n");
  EXPECT_TRUE(DragAndDrop(Link).Drop);
  EXPECT_EQ(Form->windowTitle(), "Dayloom - 2 calendars");

  // An address selected as text and dragged: plain text, no URL list.
  QMimeData Words;
  Words.setText(QStringLiteral("see you at the dentist"));
  EXPECT_FALSE(DragAndDrop(Words).Drag);
  QMimeData Address;
  Address.setText(QStringLiteral("  webcal://example.org/team/matches.ics\n"));
  EXPECT_TRUE(DragAndDrop(Address).Drop);
  EXPECT_EQ(Form->windowTitle(), "Dayloom - 3 calendars");
  EXPECT_EQ(Form->Logic().Calendars(),
            (std::vector<std::string>{Work.File("family.ics"),
                                      "https://ana@calendar.example.org/holidays/slovenia.ics",
                                      "webcal://example.org/team/matches.ics"}));
}

TEST_F(WindowCalendarsTest, CreateAndViewPrintsADroppedCalendarsEvents) {
  WriteFile(Work.File("family.ics"), Family);
  ShowAndActivate();
  QMimeData File;
  UriList(File, "file://" + Work.Path() + "/family.ics\r\n");
  ASSERT_TRUE(DragAndDrop(File).Drop);

  QTest::keyClick(Form->Button1, Qt::Key_Return);
  ASSERT_TRUE(Errors.empty()) << Errors[0].Text;
  EXPECT_NE(ReadFile(HtmlPath()).find("<strong>10</strong><br><span class=\"event\">09:00 Dentist</span><br>"),
            std::string::npos);
  EXPECT_EQ(Opened, std::vector<std::string>{HtmlPath()});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowCalendarsTest, ACalendarThatCannotBeReadGivesTheErrorBoxAndNoDocument) {
  ShowAndActivate();
  Form->Logic().OpenCalendars({Work.File("missing.ics")});
  EXPECT_EQ(Form->windowTitle(), "Dayloom - missing.ics");

  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0].Caption, "Dayloom");
  EXPECT_EQ(Errors[0].Text, Work.File("missing.ics") + ": No such file or directory.");
  EXPECT_FALSE(testing_support::FileExists(HtmlPath()));
  EXPECT_TRUE(Opened.empty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor outlived the reading";
  // The window stays usable: once the file is there, the calendar is made.
  WriteFile(Work.File("missing.ics"), Family);
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  EXPECT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Opened, std::vector<std::string>{HtmlPath()});
}

TEST_F(WindowCalendarsTest, TheWaitCursorShowsWhileTheCalendarIsRead) {
  // A pipe for a calendar: the window's reading waits at it until the
  // test, having looked at the cursor, writes the calendar into it.
  const std::string Pipe = Work.File("slow.ics");
  ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
  ShowAndActivate();
  Form->Logic().OpenCalendars({Pipe});
  Qt::CursorShape WhileRead = Qt::ArrowCursor;
  bool CursorSeen = false;
  bool Written = false;
  // Until the window has read the calendar, its thread does nothing else.
  std::thread Writer([&] {
    Written = testing_support::FeedPipeOnceRead(Pipe, Family, [&] {
      if (const QCursor* Cursor = QGuiApplication::overrideCursor()) {
        CursorSeen = true;
        WhileRead = Cursor->shape();
      }
    });
  });
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  Writer.join();
  ASSERT_TRUE(Written);
  ASSERT_TRUE(Errors.empty()) << Errors[0].Text;
  ASSERT_TRUE(CursorSeen);
  EXPECT_EQ(WhileRead, Qt::WaitCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(Opened, std::vector<std::string>{HtmlPath()});
}

// Two clicks and Enter on "Create and view" while it reads a slow
// calendar: the button is greyed meanwhile, and the presses are dropped,
// not run after: one read, one viewer. Should a press get through, it
// reads the calendar again from the plain file that takes the pipe's
// place, and the viewer is asked once more.
TEST_F(WindowCalendarsTest, PressesWhileTheCalendarIsReadAreDropped) {
  const std::string Pipe = Work.File("slow.ics");
  ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
  ShowAndActivate();
  Form->Logic().OpenCalendars({Pipe});
  Form->Button1->setFocus();
  // The presses, made here (an event belongs to the thread of its input
  // device) and posted while the window reads, as they reach its queue.
  const QPointF Inside(10, 10);
  std::vector<QEvent*> Presses;
  for (int Click = 0; Click < 2; ++Click) {
    Presses.push_back(
        new QMouseEvent(QEvent::MouseButtonPress, Inside, Inside, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    Presses.push_back(
        new QMouseEvent(QEvent::MouseButtonRelease, Inside, Inside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  }
  Presses.push_back(new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  Presses.push_back(new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
  bool EnabledWhileRead = true;
  bool Written = false;
  std::thread Writer([&] {
    Written = testing_support::FeedPipeOnceRead(Pipe, Family, [&] {
      EnabledWhileRead = Form->Button1->isEnabled();
      for (QEvent* Press : Presses) QCoreApplication::postEvent(Form->Button1, Press);
    });
    std::filesystem::remove(Pipe);
    WriteFile(Pipe, Family);
  });
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  Writer.join();
  QCoreApplication::processEvents();
  ASSERT_TRUE(Written);
  ASSERT_TRUE(Errors.empty()) << Errors[0].Text;
  EXPECT_FALSE(EnabledWhileRead);
  EXPECT_TRUE(Form->Button1->isEnabled());
  EXPECT_TRUE(Form->Button1->hasFocus()) << "the button took the focus back";
  EXPECT_EQ(Opened, std::vector<std::string>{HtmlPath()});
}

}  // namespace
