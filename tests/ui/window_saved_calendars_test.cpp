// The window's list of calendars on the Qt window: the "Calendars" dialog
// that "Calendars..." opens, adding a file and an address there, unticking
// and removing rows, the caption, the list a new window reads from the
// same settings, and a calendar that fails taken out of the way. What the
// form logic decides about the list is tested with it (tests/form).

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "calendar/ui/calendars_dialog.h"
#include "tests/support/test_support.h"
#include "tests/ui/modal_dialog.h"
#include "tests/ui/window_fixture.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

// A calendar of one event in September 2024, the month the window opens on.
std::string OneEvent(const std::string& Title) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\nBEGIN:VEVENT\r\nUID:" + Title +
         "\r\nDTSTAMP:20240801T000000Z\r\nSUMMARY:" + Title +
         "\r\nDTSTART:20240910T090000Z\r\nDTEND:20240910T094500Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// A row of the dialog as the user sees it.
struct ShownRow {
  bool Ticked = false;
  std::string Name;
  std::string Source;

  bool operator==(const ShownRow&) const = default;
};

void PrintTo(const ShownRow& Row, std::ostream* Out) {
  *Out << (Row.Ticked ? "[x] " : "[ ] ") << Row.Name << " | " << Row.Source;
}

std::vector<ShownRow> Rows(const TCalendarsDialog& Dialog) {
  std::vector<ShownRow> Shown;
  for (int Index = 0; Index < Dialog.CalendarList->topLevelItemCount(); ++Index) {
    const QTreeWidgetItem* Row = Dialog.CalendarList->topLevelItem(Index);
    EXPECT_EQ(Row->toolTip(1), Row->text(1)) << "the whole source, for a source too long for its column";
    Shown.push_back({Row->checkState(0) == Qt::Checked, Row->text(0).toStdString(), Row->text(1).toStdString()});
  }
  return Shown;
}

// Selects a row with the mouse, as a user does.
void ClickRow(TCalendarsDialog& Dialog, int Index) {
  QTreeWidget& List = *Dialog.CalendarList;
  const QRect Place = List.visualItemRect(List.topLevelItem(Index));
  QTest::mouseClick(List.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(Place.right() - 4, Place.center().y()));
}

// Ticks or unticks a row with the keyboard: Space on the current row.
void ToggleRow(TCalendarsDialog& Dialog, int Index) {
  Dialog.CalendarList->setCurrentItem(Dialog.CalendarList->topLevelItem(Index));
  QTest::keyClick(Dialog.CalendarList, Qt::Key_Space);
}

class WindowSavedCalendarsTest : public WindowTest {
 protected:
  // Opens the dialog with "Calendars..." and lets Use work in it; Use
  // closes it.
  void InDialog(const std::function<void(TCalendarsDialog&)>& Use) {
    EXPECT_TRUE(WithModalDialog<TCalendarsDialog>([this] { QTest::mouseClick(Form->Button6, Qt::LeftButton); }, Use));
  }

  std::string HtmlPath() const { return DocumentFolder() + "calendar.html"; }

  // A fresh window over the same settings, as at the next start.
  void StartAgain() {
    Form.reset();
    ShowAndActivate();
  }

  testing_support::TempFolder Work;
  testing_support::ScopedEnv Zone{"TZ", "UTC"};
};

TEST_F(WindowSavedCalendarsTest, TheDialogAddsAFileAndAnAddressAndTheCaptionNamesThem) {
  WriteFile(Work.File("family.ics"), OneEvent("Dentist"));
  ShowAndActivate();
  FileToChoose = Work.File("family.ics");
  AddressToType = TAddressAnswer{"https://anna@dav.example.org/work/", "s3cret"};
  InDialog([&](TCalendarsDialog& Dialog) {
    EXPECT_EQ(Dialog.windowTitle(), "Calendars");
    EXPECT_TRUE(Dialog.isModal());
    EXPECT_EQ(Dialog.font().pixelSize(), Form->font().pixelSize());
    EXPECT_TRUE(Rows(Dialog).empty());
    EXPECT_FALSE(Dialog.RemoveButton->isEnabled());

    QTest::mouseClick(Dialog.AddFileButton, Qt::LeftButton);
    EXPECT_EQ(Rows(Dialog), (std::vector<ShownRow>{{true, "family.ics", Work.File("family.ics")}}));
    EXPECT_EQ(Form->windowTitle(), "Dayloom - family.ics");

    QTest::mouseClick(Dialog.AddAddressButton, Qt::LeftButton);
    EXPECT_EQ(Rows(Dialog), (std::vector<ShownRow>{{true, "family.ics", Work.File("family.ics")},
                                                   {true, "work", "https://anna@dav.example.org/work/"}}));
    EXPECT_EQ(Form->windowTitle(), "Dayloom - 2 calendars");
    QTest::mouseClick(Dialog.CloseButton, Qt::LeftButton);
  });
  EXPECT_TRUE(Errors.empty()) << Errors[0].Text;
  const std::string Settings = ReadFile(RegistryPath());
  EXPECT_NE(Settings.find("https://anna@dav.example.org/work/"), std::string::npos) << Settings;
  EXPECT_EQ(Settings.find("s3cret"), std::string::npos) << Settings;
}

TEST_F(WindowSavedCalendarsTest, AnAddressTypedWithItsPasswordIsShownAndKeptWithoutIt) {
  ShowAndActivate();
  AddressToType = TAddressAnswer{"https://anna:s3cret@dav.example.org/work/", ""};
  InDialog([&](TCalendarsDialog& Dialog) {
    QTest::mouseClick(Dialog.AddAddressButton, Qt::LeftButton);
    EXPECT_EQ(Rows(Dialog), (std::vector<ShownRow>{{true, "work", "https://anna@dav.example.org/work/"}}));
    Dialog.accept();
  });
  EXPECT_EQ(Form->windowTitle(), "Dayloom - work");
  EXPECT_EQ(ReadFile(RegistryPath()).find("s3cret"), std::string::npos);
}

TEST_F(WindowSavedCalendarsTest, CancelledQuestionsAddNothing) {
  ShowAndActivate();
  InDialog([&](TCalendarsDialog& Dialog) {
    QTest::mouseClick(Dialog.AddFileButton, Qt::LeftButton);
    QTest::mouseClick(Dialog.AddAddressButton, Qt::LeftButton);
    EXPECT_TRUE(Rows(Dialog).empty());
    QTest::keyClick(&Dialog, Qt::Key_Escape);
  });
  EXPECT_TRUE(Form->Logic().SavedCalendars().empty());
  EXPECT_EQ(Form->windowTitle(), "Dayloom");
  EXPECT_TRUE(Errors.empty());
}

TEST_F(WindowSavedCalendarsTest, WhatIsNoAddressGivesTheErrorBoxAndTheDialogStaysOpen) {
  ShowAndActivate();
  AddressToType = TAddressAnswer{"ftp://example.org/calendar.ics", ""};
  InDialog([&](TCalendarsDialog& Dialog) {
    QTest::mouseClick(Dialog.AddAddressButton, Qt::LeftButton);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].Caption, "Dayloom");
    EXPECT_NE(Errors[0].Text.find("ftp://example.org/calendar.ics"), std::string::npos) << Errors[0].Text;
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_TRUE(Rows(Dialog).empty());
    Dialog.accept();
  });
  EXPECT_TRUE(Form->Logic().SavedCalendars().empty());
}

// An address whose password nobody keeps (there is no keyring here) is
// asked for at "Create and view", by the address alone; cancelled, it
// makes no calendar and no error.
TEST_F(WindowSavedCalendarsTest, APasswordNobodyKeepsIsAskedForByTheAddress) {
  ShowAndActivate();
  AddressToType = TAddressAnswer{"https://anna@dav.example.org/work/", ""};
  InDialog([&](TCalendarsDialog& Dialog) {
    QTest::mouseClick(Dialog.AddAddressButton, Qt::LeftButton);
    Dialog.accept();
  });
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  EXPECT_EQ(PasswordsAskedFor, std::vector<std::string>{"https://anna@dav.example.org/work/"});
  EXPECT_TRUE(Errors.empty()) << Errors[0].Text;
  EXPECT_TRUE(Opened.empty());
  EXPECT_FALSE(testing_support::FileExists(HtmlPath()));
  EXPECT_TRUE(Form->Button1->isEnabled());
}

// Calendars opened at the start join the list; the one unticked stays in
// it but prints nothing, at once and at the next start.
TEST_F(WindowSavedCalendarsTest, AnUntickedCalendarStaysListedAndPrintsNothing) {
  WriteFile(Work.File("family.ics"), OneEvent("Dentist"));
  WriteFile(Work.File("school.ics"), OneEvent("Parents evening"));
  MakeForm().Logic().OpenCalendars({Work.File("family.ics"), Work.File("school.ics")});
  ShowAndActivate();
  const std::vector<ShownRow> Unticked{{false, "family.ics", Work.File("family.ics")},
                                       {true, "school.ics", Work.File("school.ics")}};
  InDialog([&](TCalendarsDialog& Dialog) {
    ToggleRow(Dialog, 0);
    EXPECT_EQ(Rows(Dialog), Unticked);
    EXPECT_EQ(Form->windowTitle(), "Dayloom - school.ics");
    QTest::keyClick(Dialog.CloseButton, Qt::Key_Return);
  });

  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  ASSERT_TRUE(Errors.empty()) << Errors[0].Text;
  EXPECT_EQ(ReadFile(HtmlPath()).find("Dentist"), std::string::npos);
  EXPECT_NE(ReadFile(HtmlPath()).find("09:00 Parents evening"), std::string::npos);

  StartAgain();
  EXPECT_EQ(Form->windowTitle(), "Dayloom - school.ics");
  InDialog([&](TCalendarsDialog& Dialog) {
    EXPECT_EQ(Rows(Dialog), Unticked);
    ToggleRow(Dialog, 0);
    EXPECT_TRUE(Rows(Dialog)[0].Ticked);
    Dialog.accept();
  });
  EXPECT_EQ(Form->windowTitle(), "Dayloom - 2 calendars");
}

TEST_F(WindowSavedCalendarsTest, RemoveTakesTheSelectedRowAway) {
  MakeForm().Logic().OpenCalendars({Work.File("a.ics"), Work.File("b.ics"), Work.File("c.ics")});
  ShowAndActivate();
  InDialog([&](TCalendarsDialog& Dialog) {
    EXPECT_FALSE(Dialog.RemoveButton->isEnabled()) << "no row is selected";
    ClickRow(Dialog, 1);
    ASSERT_TRUE(Dialog.RemoveButton->isEnabled());
    QTest::mouseClick(Dialog.RemoveButton, Qt::LeftButton);
    EXPECT_EQ(Rows(Dialog),
              (std::vector<ShownRow>{{true, "a.ics", Work.File("a.ics")}, {true, "c.ics", Work.File("c.ics")}}));
    EXPECT_FALSE(Dialog.RemoveButton->isEnabled()) << "a second click would remove another";
    Dialog.accept();
  });
  EXPECT_EQ(Form->windowTitle(), "Dayloom - 2 calendars");
  StartAgain();
  EXPECT_EQ(Form->Logic().SavedCalendars(),
            (std::vector<TSavedCalendar>{{Work.File("a.ics"), true}, {Work.File("c.ics"), true}}));
}

// An address where nothing answers: a port bound on loopback that does not
// listen refuses every connection.
class RefusingPort {
 public:
  RefusingPort() : FSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Size = sizeof Address;
    if (bind(FSocket, reinterpret_cast<sockaddr*>(&Address), Size) == 0 &&
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&Address), &Size) == 0)
      FPort = ntohs(Address.sin_port);
  }
  ~RefusingPort() { close(FSocket); }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int Port() const { return FPort; }

 private:
  int FSocket;
  int FPort = 0;
};

// A calendar that fails names itself in the error box; unticked or
// removed in the dialog, it no longer stops "Create and view".
struct FailingCase {
  const char* Name;
  bool Address;  // a dead address, else a missing file
  bool Remove;   // removed, else unticked
};

void PrintTo(const FailingCase& Case, std::ostream* Out) { *Out << Case.Name; }

class FailingCalendarTest : public WindowSavedCalendarsTest, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingCalendarTest, NamesItselfAndOnceTakenOutOfTheWayNoLongerStopsCreateAndView) {
  const RefusingPort Dead;
  ASSERT_NE(Dead.Port(), 0);
  const std::string Failing =
      GetParam().Address ? "http://127.0.0.1:" + std::to_string(Dead.Port()) + "/dead.ics" : Work.File("missing.ics");
  WriteFile(Work.File("family.ics"), OneEvent("Dentist"));
  MakeForm().Logic().OpenCalendars({Failing, Work.File("family.ics")});
  ShowAndActivate();

  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_NE(Errors[0].Text.find(Failing), std::string::npos) << Errors[0].Text;
  EXPECT_TRUE(Opened.empty());

  InDialog([&](TCalendarsDialog& Dialog) {
    if (GetParam().Remove) {
      ClickRow(Dialog, 0);
      QTest::mouseClick(Dialog.RemoveButton, Qt::LeftButton);
    } else {
      ToggleRow(Dialog, 0);
    }
    EXPECT_EQ(Rows(Dialog).size(), GetParam().Remove ? 1u : 2u);
    Dialog.accept();
  });
  EXPECT_EQ(Form->windowTitle(), "Dayloom - family.ics");
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  EXPECT_EQ(Errors.size(), 1u) << Errors.back().Text;
  EXPECT_EQ(Opened, std::vector<std::string>{HtmlPath()});
  EXPECT_NE(ReadFile(HtmlPath()).find("09:00 Dentist"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingCalendarTest,
                         ::testing::Values(FailingCase{"MissingFileUnticked", false, false},
                                           FailingCase{"DeadAddressRemoved", true, true},
                                           FailingCase{"DeadAddressUnticked", true, false}),
                         [](const ::testing::TestParamInfo<FailingCase>& Case) { return Case.param.Name; });

}  // namespace
