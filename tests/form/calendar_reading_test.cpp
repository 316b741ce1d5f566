// "Create and view" with calendars, read by the program's own events
// reader: every run reads them again (a file that changed, a calendar
// address that serves new events), in the system's time zone, under the
// wait cursor; a calendar that cannot be read gives one error box and no
// document; a broken event is left out with a warning and the rest printed.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "calendar/events/event_sources.h"
#include "tests/form/form_fixture.h"
#include "tests/support/local_server.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

// Events is joined on as it stands, so it must be empty or whole components that each end in CRLF;
// otherwise END:VCALENDAR would run into the last line.
std::string Calendar(const std::string& Events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\n" + Events + "END:VCALENDAR\r\n";
}

// Start and End hold all that follows the property's name, its parameters and the colon included:
// ":20240910T090000Z" gives a time, ";VALUE=DATE:20240912" a whole day.
std::string Event(const std::string& Uid, const std::string& Title, const std::string& Start,
                  const std::string& End) {
  return "BEGIN:VEVENT\r\nUID:" + Uid + "\r\nDTSTAMP:20240801T000000Z\r\nSUMMARY:" + Title + "\r\nDTSTART" + Start +
         "\r\nDTEND" + End + "\r\nEND:VEVENT\r\n";
}

const std::string Dentist = Event("d", "Dentist", ":20240910T090000Z", ":20240910T094500Z");
// Keeps the UID of Dentist, so it stands for the same event moved two days on.
const std::string MovedDentist = Event("d", "Dentist", ":20240912T090000Z", ":20240912T094500Z");
// An iCalendar end date is exclusive: the 12th to the 13th is the 12th alone.
const std::string Trip = Event("t", "Trip", ";VALUE=DATE:20240912", ";VALUE=DATE:20240913");

// The event lines of day Day's cell in an HTML calendar of one month.
std::vector<std::string> EventsOnDay(const std::string& Html, int Day) {
  // The closing tag belongs to the search, so day 1 does not match 10 or 12.
  const std::string Number = "<strong>" + std::to_string(Day) + "</strong>";
  const std::size_t Cell = Html.find(Number);
  // A marker and not an empty list, so that a test expecting no events fails when the day itself
  // is missing from the page.
  if (Cell == std::string::npos) return {"(no such day)"};
  const std::string Text = Html.substr(Cell, Html.find("</td>", Cell) - Cell);
  std::vector<std::string> Lines;
  const std::string Open = "<span class=\"event\">";
  // At is moved past the opening tag before the next search, so each round finds a later span, and
  // the lines come in the order they are printed.
  for (std::size_t At = Text.find(Open); At != std::string::npos; At = Text.find(Open, At)) {
    At += Open.size();
    Lines.push_back(Text.substr(At, Text.find("</span>", At) - At));
  }
  return Lines;
}

// Runs the form with the real events reader. A test writes its calendars into Work, calls
// StartWith, then CreateAndView, and looks at the page together with the window's recorded errors
// and opened documents. TZ is UTC unless a test sets its own, so the printed times are those in
// the calendar data.
class CalendarReadingTest : public FormTest {
 protected:
  // Starts a window for September 2024 with Sources, as `dayloom SOURCE...`,
  // and with no list of calendars kept from an earlier case.
  void StartWith(const std::vector<std::string>& Sources) {
    // Must come before NewWindow and OpenCalendars, so that the window has only the calendars in
    // Sources.
    WriteSavedCalendars({});
    NewWindow({&IsKnownTimeZone, &ReadEvents});
    Window->Logic.OpenCalendars(Sources);
    Window->Logic.Activated();
  }

  // "Create and view"; the HTML calendar it wrote.
  std::string CreateAndView() {
    Window->Logic.Run(&TFormLogic::Button1Click);
    // Reads whatever is at that path. A run that failed leaves an earlier page there, so tests
    // look at Window->Errors before they trust the HTML.
    return ReadFile(HtmlPath());
  }

  std::string HtmlPath() const { return DocumentFolder() + "calendar.html"; }

  testing_support::TempFolder Work;
  testing_support::ScopedEnv Zone{"TZ", "UTC"};
};

TEST_F(CalendarReadingTest, EachCreateAndViewReadsTheCalendarsAgain) {
  // A calendar server on loopback, with a folder for the user.
  const int Port = testing_support::FreeLoopbackPort();
  // The server asks for no login, so these rights let every user, an anonymous one too, read and
  // write: capital letters for plain folders, small ones for calendars.
  WriteFile(Work.File("rights"), "[all]\nuser: .*\ncollection: .*\npermissions: RrWw\n");
  WriteFile(Work.File("radicale.conf"), "[server]\nhosts = 127.0.0.1:" + std::to_string(Port) +
                                            "\n[auth]\ntype = none\n[rights]\ntype = from_file\nfile = " +
                                            Work.File("rights") + "\n[storage]\nfilesystem_folder = " +
                                            Work.File("collections") + "\n[web]\ntype = none\n");
  const testing_support::LocalServer Radicale({"radicale", "-C", Work.File("radicale.conf")}, Port,
                                              Work.File("radicale.log"));
  ASSERT_TRUE(Radicale.Ready()) << ReadFile(Work.File("radicale.log"));
  // Makes the parent folder, which has to exist before a calendar can be put at /user/calendar/.
  ASSERT_EQ(testing_support::HttpRequest(Port, "MKCOL", "/user/", "text/plain", ""), 201);

  struct PublishCase {
    const char* Label;
    // Puts the calendar Text where the window reads it; the argument the
    // window is started with.
    std::function<std::string(const std::string& Text)> Publish;
  };
  const PublishCase Cases[] = {
      {"a file", [&](const std::string& Text) {
         WriteFile(Work.File("family.ics"), Text);
         return Work.File("family.ics");
       }},
      {"a file as the desktop hands it", [&](const std::string& Text) {
         WriteFile(Work.File("my family.ics"), Text);
         // The space in the file's name is written %20 here, so the case passes only if the window
         // decodes the address to the name on disk.
         return "file://" + Work.Path() + "/my%20family.ics";
       }},
      {"a calendar's address", [&](const std::string& Text) {
         const int Status = testing_support::HttpRequest(Port, "PUT", "/user/calendar/", "text/calendar", Text);
         // The first upload creates the calendar and the second replaces it, so both success codes
         // are accepted. An ASSERT cannot stand here, as the lambda returns a string.
         EXPECT_TRUE(Status == 201 || Status == 204) << Status << ReadFile(Work.File("radicale.log"));
         return Radicale.Address() + "/user/calendar/";
       }},
  };
  for (const PublishCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    StartWith({Case.Publish(Calendar(Dentist))});
    std::string Html = CreateAndView();
    ASSERT_TRUE(Window->Errors.empty()) << Window->Errors[0].Text;
    EXPECT_EQ(EventsOnDay(Html, 10), std::vector<std::string>{"09:00 Dentist"});
    EXPECT_TRUE(EventsOnDay(Html, 12).empty());

    // The window is not started again and the returned argument is ignored: the same window with
    // the same source has to find the new text by itself.
    Case.Publish(Calendar(MovedDentist + Trip));
    Html = CreateAndView();
    ASSERT_TRUE(Window->Errors.empty()) << Window->Errors[0].Text;
    EXPECT_TRUE(EventsOnDay(Html, 10).empty());
    // Trip stands last in the file but is printed first: the whole-day event goes before the timed
    // one.
    EXPECT_EQ(EventsOnDay(Html, 12), (std::vector<std::string>{"Trip", "09:00 Dentist"}));
    // One opening for each of the two runs. The list outlives the window of this case, so it is
    // emptied for the next one.
    EXPECT_EQ(Opened, (std::vector<std::string>{HtmlPath(), HtmlPath()}));
    Opened.clear();
  }
}

TEST_F(CalendarReadingTest, TheCalendarIsReadForTheMonthItPrints) {
  WriteFile(Work.File("family.ics"), Calendar(Dentist + Event("o", "October", ":20241001T080000Z", ":20241001T090000Z")));
  StartWith({Work.File("family.ics")});
  // Months count from 0. It is set after StartWith, which makes a new window for September.
  Window->Month = 9;  // October
  const std::string Html = CreateAndView();
  EXPECT_EQ(EventsOnDay(Html, 1), std::vector<std::string>{"08:00 October"});
  // The dentist is on 10 September; an event matched by day number alone would turn up in
  // October's cell.
  EXPECT_TRUE(EventsOnDay(Html, 10).empty());
}

TEST_F(CalendarReadingTest, TheEventsAreShownInTheSystemsTimeZoneOrInUtc) {
  // 20:00 UTC on 10 September, and 22:00 UTC on the month's last day.
  WriteFile(Work.File("calls.ics"), Calendar(Event("c", "Call", ":20240910T200000Z", ":20240910T203000Z") +
                                             Event("l", "Late", ":20240930T220000Z", ":20240930T223000Z")));
  struct ZoneCase {
    const char* Label;
    std::string Tz;
    std::vector<std::string> Tenth, Eleventh, Thirtieth;
  };
  // Tokyo is nine hours ahead: 20:00 becomes 05:00 on the 11th, and 22:00 on the 30th becomes
  // 07:00 on 1 October, outside the page. New York in September is four hours behind, which gives
  // 16:00 and 18:00 on the same days.
  const ZoneCase Cases[] = {
      {"Tokyo: the next day, and the late call in October", "Asia/Tokyo", {}, {"05:00 Call"}, {}},
      {"New York", ":America/New_York", {"16:00 Call"}, {}, {"18:00 Late"}},
      {"UTC itself", "", {"20:00 Call"}, {}, {"22:00 Late"}},
      {"a zone the reader does not know: UTC", "Nowhere/Special", {"20:00 Call"}, {}, {"22:00 Late"}},
      {"a rule that names no zone: UTC", "CET-1CEST,M3.5.0,M10.5.0/3", {"20:00 Call"}, {}, {"22:00 Late"}},
  };
  for (const ZoneCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    // Set before the window is made and kept through the run, so the zone holds at whichever step
    // it is asked for.
    const testing_support::ScopedEnv Tz("TZ", Case.Tz);
    StartWith({Work.File("calls.ics")});
    const std::string Html = CreateAndView();
    // A zone that is unknown or has no name falls back to UTC without an error box.
    ASSERT_TRUE(Window->Errors.empty()) << Window->Errors[0].Text;
    EXPECT_EQ(EventsOnDay(Html, 10), Case.Tenth);
    EXPECT_EQ(EventsOnDay(Html, 11), Case.Eleventh);
    EXPECT_EQ(EventsOnDay(Html, 30), Case.Thirtieth);
  }
}

TEST_F(CalendarReadingTest, ACalendarThatCannotBeReadGivesOneErrorBoxAndNoDocument) {
  WriteFile(Work.File("good.ics"), Calendar(Dentist));
  WriteFile(Work.File("empty.ics"), "");
  WriteFile(Work.File("notes.ics"), "Shopping: bread, milk\n");
  // Nothing is started on this port, so a connection to it is refused.
  const std::string Nowhere = "127.0.0.1:" + std::to_string(testing_support::FreeLoopbackPort());
  struct FailureCase {
    const char* Label;
    std::vector<std::string> Sources;
    bool MakePdf;
    std::string Expected;  // the error box's text
  };
  // One source that fails stops the whole run, even after a good one was read. Each text names the
  // source as it was given, except that a password in an address becomes ***, and ends in a full
  // stop.
  const FailureCase Cases[] = {
      {"a missing file", {Work.File("missing.ics")}, false, Work.File("missing.ics") + ": No such file or directory."},
      {"a missing file, for a PDF", {Work.File("missing.ics")}, true,
       Work.File("missing.ics") + ": No such file or directory."},
      {"a folder", {Work.Path()}, false, Work.Path() + ": is a folder."},
      {"an empty file", {Work.File("empty.ics")}, false, Work.File("empty.ics") + ": holds no iCalendar data."},
      {"a file of other text", {Work.File("notes.ics")}, false,
       Work.File("notes.ics") + ": holds no iCalendar data."},
      {"the second of two", {Work.File("good.ics"), Work.File("missing.ics")}, false,
       Work.File("missing.ics") + ": No such file or directory."},
      {"an address where nothing listens, its password left out", {"http://ana:secret@" + Nowhere + "/cal/"}, false,
       "http://ana:***@" + Nowhere + "/cal/: could not connect."},
  };
  for (const FailureCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    // The writer's temporary tile files go to the current directory.
    const testing_support::ScopedCurrentDir InWork(Work.Path());
    // Stands for the document of an earlier run, which a failed one must leave as it was. The PDF
    // is removed instead, so that finding one afterwards means this run wrote it.
    WriteFile(HtmlPath(), "an earlier calendar");
    std::filesystem::remove(DocumentFolder() + "calendar.pdf");
    StartWith(Case.Sources);
    // Set after StartWith, because each case gets a new window and a choice made on the old one
    // would be lost.
    Window->CheckBox3 = Case.MakePdf;

    Window->Logic.Run(&TFormLogic::Button1Click);

    ASSERT_EQ(Window->Errors.size(), 1u);
    EXPECT_EQ(Window->Errors[0].Caption, "Dayloom");
    EXPECT_EQ(Window->Errors[0].Text, Case.Expected);
    EXPECT_EQ(ReadFile(HtmlPath()), "an earlier calendar");
    EXPECT_FALSE(std::filesystem::exists(DocumentFolder() + "calendar.pdf"));
    EXPECT_TRUE(Opened.empty());
    EXPECT_EQ(Window->WaitCursorShowings, 1);
    EXPECT_FALSE(Window->Waiting);
    // The order matters: presses made during the reading are thrown away while the button is still
    // grey. Enabled first, it could take one of them and start another run.
    EXPECT_EQ(Window->BusySteps, (std::vector<std::string>{"greyed", "dropped", "enabled"}))
        << "a calendar that fails leaves the button greyed, or the presses made meanwhile to run after";
  }
}

TEST_F(CalendarReadingTest, WhileTheCalendarsAreReadTheWindowShowsTheWaitCursor) {
  // A pipe for a calendar: the window's reading waits at it until the
  // test, having seen the cursor, writes the calendar into it.
  const std::string Pipe = Work.File("slow.ics");
  ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
  // All three start at the value that fails, so a callback that never ran cannot pass for a window
  // that was waiting.
  bool WaitingWhileRead = false;
  bool ButtonEnabledWhileRead = true;
  bool Written = false;
  // The writer needs its own thread, started before the run, because CreateAndView does not return
  // until the pipe has been fed.
  std::thread Writer([&] {
    Written = testing_support::FeedPipeOnceRead(Pipe, Calendar(Dentist), [&] {
      WaitingWhileRead = Window->Waiting;
      ButtonEnabledWhileRead = Window->Button1Enabled;
    });
  });
  StartWith({Pipe});
  const std::string Html = CreateAndView();
  // The flags are set on the writer's thread, so they may be read only after it has ended.
  Writer.join();

  ASSERT_TRUE(Written);
  EXPECT_TRUE(WaitingWhileRead);
  EXPECT_FALSE(ButtonEnabledWhileRead);
  EXPECT_EQ(Window->BusySteps, (std::vector<std::string>{"greyed", "dropped", "enabled"}));
  EXPECT_FALSE(Window->Waiting);
  EXPECT_EQ(Window->WaitCursorShowings, 1);
  EXPECT_EQ(EventsOnDay(Html, 10), std::vector<std::string>{"09:00 Dentist"});
}

TEST_F(CalendarReadingTest, ABrokenEventIsLeftOutWithAWarningAndTheRestIsPrinted) {
  const std::string File = Work.File("family.ics");
  // The second event has a UID and a title but no DTSTART, so it cannot be placed on any day.
  WriteFile(File, Calendar(Dentist + "BEGIN:VEVENT\r\nUID:n1\r\nSUMMARY:No start\r\nEND:VEVENT\r\n"));
  StartWith({File});
  // Capturing begins after the window has started, so only what the run itself writes is compared
  // below.
  testing::internal::CaptureStderr();
  const std::string Html = CreateAndView();
  const std::string Warnings = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Window->Errors.empty());
  EXPECT_EQ(EventsOnDay(Html, 10), std::vector<std::string>{"09:00 Dentist"});
  EXPECT_EQ(Html.find("No start"), std::string::npos);
  // Compared whole, so a second warning or any other output to stderr fails the test too.
  EXPECT_EQ(Warnings, "dayloom: warning: " + File + ": skipped the event \"No start\" (UID n1): it has no DTSTART\n");
  EXPECT_EQ(Opened, std::vector<std::string>{HtmlPath()});
}

}  // namespace
