// dayloom-cli with --events: the agenda, the calendar with its events, the
// sources that fail (status 1, one line naming the source and the reason,
// nothing written), broken events skipped with a warning, and --timezone.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/support/local_server.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

std::string Calendar(const std::string& Events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\n" + Events + "END:VCALENDAR\r\n";
}

const std::string Dentist =
    "BEGIN:VEVENT\r\nUID:d\r\nSUMMARY:Dentist\r\nDTSTART:20240910T070000Z\r\nDTEND:20240910T074500Z\r\nEND:VEVENT\r\n";
const std::string Holiday =
    "BEGIN:VEVENT\r\nUID:h\r\nSUMMARY:Holiday\r\nDTSTART;VALUE=DATE:20240916\r\nEND:VEVENT\r\n";

class EventsTest : public CliTest {
 protected:
  // A calendar file in the work folder.
  std::string Source(const std::string& Name, const std::string& Text) const {
    WriteFile(Work.File(Name), Text);
    return Work.File(Name);
  }
  // The tool's run for September 2024 in Berlin, with Arguments added.
  CliRun September(std::vector<std::string> Arguments) const {
    Arguments.insert(Arguments.end(), {"--month", "9", "--year", "2024", "--timezone", "Europe/Berlin"});
    return Run(Arguments);
  }
};

TEST_F(EventsTest, TheAgendaListsTheOccurrencesInTheDisplayZone) {
  const std::string File = Source("work.ics", Calendar(Dentist + Holiday));
  const CliRun Tool = September({"--events", File, "--agenda"});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out, "2024-09-10 09:00\t2024-09-10 09:45\tDentist\n2024-09-16\t2024-09-16\tHoliday\n");
  EXPECT_EQ(Tool.Err, "");
  EXPECT_FALSE(std::filesystem::exists(Work.File("calendar.html")));

  const CliRun Tokyo = Run({"--events", File, "--agenda", "--month", "9", "--year", "2024", "--timezone", "Asia/Tokyo"});
  EXPECT_EQ(Tokyo.Out, "2024-09-10 16:00\t2024-09-10 16:45\tDentist\n2024-09-16\t2024-09-16\tHoliday\n");
}

TEST_F(EventsTest, SourcesAddUpAndStandardInputIsOne) {
  const std::string File = Source("holiday.ics", Calendar(Holiday));
  const std::string Text = Calendar(Dentist);
  const CliRun Tool = RunWithInput({"--events", File, "--events", "-", "--agenda", "--month", "9", "--year", "2024",
                                    "--timezone", "UTC"},
                                   {Text, Text.size()});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out, "2024-09-10 07:00\t2024-09-10 07:45\tDentist\n2024-09-16\t2024-09-16\tHoliday\n");
}

TEST_F(EventsTest, TheSystemZoneComesFromTz) {
  const std::string File = Source("work.ics", Calendar(Dentist));
  const CliRun Tool = Run({"--events", File, "--agenda", "--month", "9", "--year", "2024"},
                          {{{"TZ", "America/New_York"}}, {}});
  EXPECT_EQ(Tool.Out, "2024-09-10 03:00\t2024-09-10 03:45\tDentist\n");
}

// A local time that the clocks skip takes the offset from before the
// change (02:30 is 03:30 in summer time), whether the display zone is
// given with --timezone or is the system's (TZ).
TEST_F(EventsTest, ClockChangesAreShownAsTheRfcReadsThemInEitherDisplayZone) {
  const std::string File = Source("gaps.ics", Calendar(
      "BEGIN:VEVENT\r\nUID:w\r\nSUMMARY:Warsaw gap\r\nDTSTART;TZID=Europe/Warsaw:20240331T023000\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:n\r\nSUMMARY:New York gap\r\nDTSTART;TZID=America/New_York:20240310T023000\r\n"
      "END:VEVENT\r\n"));
  // 02:30 in Warsaw read at +1 is 01:30 UTC; in New York read at -5, 07:30 UTC.
  struct {
    std::string Zone;
    std::string Agenda;
  } const Cases[] = {
      {"Europe/Warsaw", "2024-03-10 08:30\t2024-03-10 08:30\tNew York gap\n"
                        "2024-03-31 03:30\t2024-03-31 03:30\tWarsaw gap\n"},
      {"America/New_York", "2024-03-10 03:30\t2024-03-10 03:30\tNew York gap\n"
                           "2024-03-30 21:30\t2024-03-30 21:30\tWarsaw gap\n"},
      {"Australia/Sydney", "2024-03-10 18:30\t2024-03-10 18:30\tNew York gap\n"
                           "2024-03-31 12:30\t2024-03-31 12:30\tWarsaw gap\n"},
      {"Australia/Lord_Howe", "2024-03-10 18:30\t2024-03-10 18:30\tNew York gap\n"
                              "2024-03-31 12:30\t2024-03-31 12:30\tWarsaw gap\n"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Zone);
    const CliRun Given = Run({"--events", File, "--agenda", "--month", "3", "--year", "2024", "--timezone", Case.Zone});
    EXPECT_EQ(Given.Status, 0) << Given.Err;
    EXPECT_EQ(Given.Out, Case.Agenda);
    const CliRun System = Run({"--events", File, "--agenda", "--month", "3", "--year", "2024"}, {{{"TZ", Case.Zone}}, {}});
    EXPECT_EQ(System.Status, 0) << System.Err;
    EXPECT_EQ(System.Out, Case.Agenda);
  }
}

// Each of the printed months has its events, in the agenda and on the page.
TEST_F(EventsTest, EveryPrintedMonthShowsItsEvents) {
  const std::string File = Source("quarter.ics", Calendar(
      Dentist +
      "BEGIN:VEVENT\r\nUID:o\r\nSUMMARY:October talk\r\nDTSTART:20241015T160000Z\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:v\r\nSUMMARY:November fair\r\nDTSTART;VALUE=DATE:20241120\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:x\r\nSUMMARY:December party\r\nDTSTART;VALUE=DATE:20241201\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:r\r\nSUMMARY:Rent\r\nDTSTART;VALUE=DATE:20240801\r\nRRULE:FREQ=MONTHLY\r\nEND:VEVENT\r\n"));
  const std::vector<std::string> Quarter{"--events", File, "--month", "9", "--year", "2024", "--months", "3",
                                         "--timezone", "UTC"};
  std::vector<std::string> Agenda = Quarter;
  Agenda.push_back("--agenda");
  const CliRun Tool = Run(Agenda);
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out,
            "2024-09-01\t2024-09-01\tRent\n2024-09-10 07:00\t2024-09-10 07:45\tDentist\n"
            "2024-10-01\t2024-10-01\tRent\n2024-10-15 16:00\t2024-10-15 16:00\tOctober talk\n"
            "2024-11-01\t2024-11-01\tRent\n2024-11-20\t2024-11-20\tNovember fair\n");

  std::vector<std::string> Page = Quarter;
  Page.insert(Page.end(), {"--output", Output()});
  const CliRun Html = Run(Page);
  ASSERT_EQ(Html.Status, 0) << Html.Err;
  const std::string Text = ReadFile(Output() + "/calendar.html");
  for (const std::string Shown : {"07:00 Dentist", "16:00 October talk", "November fair"})
    EXPECT_NE(Text.find("<span class=\"event\">" + Shown + "</span>"), std::string::npos) << Shown;
  std::size_t Rents = 0;
  for (std::size_t At = Text.find(">Rent<"); At != std::string::npos; At = Text.find(">Rent<", At + 1)) ++Rents;
  EXPECT_EQ(Rents, 3u);
  EXPECT_EQ(Text.find("December party"), std::string::npos);
}

TEST_F(EventsTest, TheCalendarShowsTheEvents) {
  const std::string File = Source("work.ics", Calendar(Dentist + Holiday));
  const CliRun Tool = September({"--events", File, "--output", Output()});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  const std::string Html = ReadFile(Output() + "/calendar.html");
  EXPECT_NE(Html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(Html.find("<strong>10</strong><br><span class=\"event\">09:00 Dentist</span><br>"), std::string::npos);
  EXPECT_NE(Html.find("<strong>16</strong><br><span class=\"event\">Holiday</span><br>"), std::string::npos);
}

TEST_F(EventsTest, SourcesWithoutOccurrencesInTheMonthsGiveTheSameBytes) {
  const std::string File = Source("work.ics", Calendar(Dentist + Holiday));
  for (const bool Pdf : {false, true}) {
    SCOPED_TRACE(Pdf ? "PDF" : "HTML");
    const std::string Name = Pdf ? "/calendar.pdf" : "/calendar.html";
    std::vector<std::string> Plain{"--month", "10", "--year", "2024", "--weekends", "--output", Work.File("plain")};
    std::vector<std::string> WithEvents{"--month", "10", "--year", "2024", "--weekends", "--output",
                                        Work.File("events"), "--events", File, "--timezone", "UTC"};
    if (Pdf) {
      Plain.push_back("--pdf");
      WithEvents.push_back("--pdf");
    }
    ASSERT_EQ(Run(Plain).Status, 0);
    const CliRun Tool = Run(WithEvents);
    ASSERT_EQ(Tool.Status, 0) << Tool.Err;
    EXPECT_EQ(Tool.Err, "");
    EXPECT_EQ(ReadFile(Work.File("events") + Name), ReadFile(Work.File("plain") + Name));
  }
}

TEST_F(EventsTest, ThePdfCalendarShowsTheEvents) {
  const std::string File = Source("work.ics", Calendar(Dentist + Holiday));
  const CliRun Tool = September({"--events", File, "--pdf", "--output", Output()});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Err, "");
  const std::string Text = Work.File("calendar.txt");
  ASSERT_TRUE(testing_support::RunTool("pdftotext '" + Output() + "/calendar.pdf' '" + Text + "'", Work.File("log")))
      << ReadFile(Work.File("log"));
  EXPECT_NE(ReadFile(Text).find("09:00 Dentist"), std::string::npos) << ReadFile(Text);
  EXPECT_NE(ReadFile(Text).find("Holiday"), std::string::npos) << ReadFile(Text);
}

// Forty events on one day: the PDF moves what its cell cannot hold to the
// page's foot and the tool says how many and from which day, the number
// the day shows as "+N"; the HTML, which lists every event in its cell,
// says nothing.
TEST_F(EventsTest, APdfDayTooFullForItsCellIsReportedWithItsDate) {
  std::string Events;
  for (int i = 0; i < 40; ++i)
    Events += "BEGIN:VEVENT\r\nUID:c" + std::to_string(i) + "\r\nSUMMARY:Call number " + std::to_string(i) +
              "\r\nDTSTART:20240910T0" + std::to_string(i % 10) + "0000Z\r\nEND:VEVENT\r\n";
  const std::string File = Source("busy.ics", Calendar(Events));
  const CliRun Tool = September({"--events", File, "--pdf", "--output", Output()});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  std::smatch Warning;
  ASSERT_TRUE(std::regex_match(Tool.Err, Warning,
                               std::regex("dayloom-cli: warning: ([0-9]+) event titles moved from full days to the "
                                          "list at the foot of the PDF page: 2024-09-10 \\(\\1\\)\n")))
      << Tool.Err;
  const std::string Text = Work.File("calendar.txt");
  ASSERT_TRUE(testing_support::RunTool("pdftotext '" + Output() + "/calendar.pdf' '" + Text + "'", Work.File("log")))
      << ReadFile(Work.File("log"));
  EXPECT_NE(ReadFile(Text).find("\n+" + Warning.str(1) + "\n"), std::string::npos) << ReadFile(Text);
  for (int i = 0; i < 40; ++i)
    EXPECT_NE(ReadFile(Text).find("Call number " + std::to_string(i) + "\n"), std::string::npos) << i;

  const CliRun Html = September({"--events", File, "--output", Output()});
  ASSERT_EQ(Html.Status, 0) << Html.Err;
  EXPECT_EQ(Html.Err, "");
}

// Which of the libraries behind the events a run loads, as the dynamic
// loader reports them: none without sources, libical and not libcurl for a
// local calendar, libcurl only for an address (one that cannot be reached).
TEST_F(EventsTest, OnlyAnAddressLoadsTheNetworkCode) {
  const std::string File = Source("work.ics", Calendar(Dentist));
  struct Case {
    const char* Name;
    std::vector<std::string> Arguments;
    bool Ical;
    bool Curl;
  } const Cases[] = {
      {"no sources", {"--pdf", "--output", Output()}, false, false},
      {"a local calendar", {"--events", File, "--timezone", "UTC", "--pdf", "--output", Output()}, true, false},
      {"an address", {"--events", "http://127.0.0.1:9/work.ics", "--timezone", "UTC", "--agenda"}, true, true},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    std::vector<std::string> Arguments = C.Arguments;
    Arguments.insert(Arguments.end(), {"--month", "9", "--year", "2024", "--english"});
    const CliRun Tool = Run(Arguments, {{{"LD_DEBUG", "files"}}, {}});
    const auto Loaded = [&](const std::string& Library) {
      return Tool.Err.find("calling init: ") != std::string::npos &&
             std::regex_search(Tool.Err, std::regex("calling init: [^\\n]*/" + Library));
    };
    EXPECT_EQ(Loaded("libical\\.so"), C.Ical);
    EXPECT_EQ(Loaded("libdayloom-fetch\\.so"), C.Curl);
    EXPECT_EQ(Loaded("libcurl\\.so"), C.Curl);
    EXPECT_TRUE(Loaded("libc\\.so")) << "the loader reported nothing: " << Tool.Err.substr(0, 300);
  }
}

std::string RandomBytes(std::size_t Size) {
  std::mt19937 Generator(20240915);
  std::string Bytes(Size, '\0');
  for (char& Byte : Bytes) Byte = static_cast<char>(Generator() & 0xFF);
  return Bytes;
}

std::string Repeated(const std::string& Text, std::size_t Times) {
  std::string Result;
  Result.reserve(Text.size() * Times);
  for (std::size_t Time = 0; Time < Times; ++Time) Result += Text;
  return Result;
}

TEST_F(EventsTest, ASourceThatFailsStopsTheRunAndLeavesTheEarlierCalendar) {
  std::filesystem::create_directories(Output());
  WriteFile(Output() + "/calendar.html", "an earlier calendar");
  std::filesystem::create_directories(Work.File("folder"));
  // Nothing listens on a port that was just free.
  const std::string Port = std::to_string(testing_support::FreeLoopbackPort());
  struct Case {
    std::string Source;
    std::string Message;  // after "dayloom-cli: "
  } const Cases[] = {
      {Work.File("missing.ics"), Work.File("missing.ics") + ": No such file or directory"},
      {Work.File("folder"), Work.File("folder") + ": is a folder"},
      {Source("random.ics", RandomBytes(4096)), Work.File("random.ics") + ": holds no iCalendar data"},
      {Source("empty.ics", ""), Work.File("empty.ics") + ": holds no iCalendar data"},
      {Source("text.ics", "Dear diary,\nnothing happened.\n"), Work.File("text.ics") + ": holds no iCalendar data"},
      {"http://127.0.0.1:" + Port + "/calendar.ics", "http://127.0.0.1:" + Port + "/calendar.ics: could not connect"},
      {"https://me:secret@127.0.0.1:" + Port + "/c.ics", "https://me:***@127.0.0.1:" + Port + "/c.ics: could not connect"},
      {"ftp://127.0.0.1/calendar.ics", "ftp://127.0.0.1/calendar.ics: not a file, nor an http, https or webcal address"},
      // A name that would colour the terminal is shown, not obeyed.
      {Work.File("red\x1B[31m\x7F.ics"), Work.File("red\\x1B[31m\\x7F.ics") + ": No such file or directory"},
      // 300,000 components one inside the other, 6 MB: refused before
      // anything recurses on them.
      {Source("deep.ics", "BEGIN:VCALENDAR\r\n" + Repeated("BEGIN:X-NEST\r\n", 300'000)),
       Work.File("deep.ics") + ": nests components more than 16 deep"},
  };
  const std::string Good = Source("good.ics", Calendar(Holiday));
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Source);
    for (const bool Agenda : {false, true}) {
      std::vector<std::string> Arguments{"--events", Good, "--events", C.Source, "--output", Output()};
      if (Agenda) Arguments.push_back("--agenda");
      const CliRun Tool = September(Arguments);
      EXPECT_EQ(Tool.Status, 1);
      EXPECT_EQ(Tool.Out, "");
      EXPECT_EQ(Tool.Err, "dayloom-cli: " + C.Message + "\n");
      EXPECT_EQ(ReadFile(Output() + "/calendar.html"), "an earlier calendar");
    }
  }
}

TEST_F(EventsTest, APasswordWithSeparatorsInItIsNeverShown) {
  // As pasted, unencoded: the fetch fails however the address is taken
  // apart, and the message names the address without the password.
  const std::string Port = std::to_string(testing_support::FreeLoopbackPort());
  for (const std::string Password : {"s#cret", "s?cret", "s/cret", "s/e?c#r@t"}) {
    SCOPED_TRACE(Password);
    const CliRun Tool = September({"--events", "https://me:" + Password + "@127.0.0.1:" + Port + "/c.ics", "--agenda"});
    EXPECT_EQ(Tool.Status, 1);
    EXPECT_EQ(Tool.Err.rfind("dayloom-cli: https://me:***@127.0.0.1:" + Port + "/c.ics: ", 0), 0u) << Tool.Err;
    EXPECT_EQ(Tool.Err.find("cret"), std::string::npos) << Tool.Err;
    EXPECT_EQ(Tool.Err.find("r@t"), std::string::npos) << Tool.Err;
  }
}

TEST_F(EventsTest, AGigabyteOnStandardInputStopsAtTheCap) {
  // Calendar lines, 1 GiB of them, made as they are written.
  std::string Chunk = "BEGIN:VCALENDAR\r\n";
  while (Chunk.size() < (1u << 16)) Chunk += "X-FILLER:0123456789012345678901234567890123456789\r\n";
  const CliRun Tool = RunWithInput({"--events", "-", "--agenda"}, {Chunk, std::uint64_t{1} << 30});
  EXPECT_EQ(Tool.Status, 1);
  EXPECT_EQ(Tool.Out, "");
  EXPECT_EQ(Tool.Err, "dayloom-cli: standard input: larger than 64 MiB\n");
}

TEST_F(EventsTest, ABrokenEventIsSkippedWithAWarningAndTheRestShown) {
  const std::string File = Source("broken.ics", Calendar(
      Dentist +
      "BEGIN:VEVENT\r\nUID:b1\r\nSUMMARY:Bad start\r\nDTSTART:tomorrow\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:b2\r\nSUMMARY:Bad rule\r\nDTSTART:20240901T100000Z\r\nRRULE:FREQ=SOMETIMES\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nSUMMARY:No start\r\nEND:VEVENT\r\n" +
      Holiday));
  const CliRun Tool = September({"--events", File, "--agenda"});
  EXPECT_EQ(Tool.Status, 0);
  // An event whose rule cannot be read is still shown at its start.
  EXPECT_EQ(Tool.Out, "2024-09-01 12:00\t2024-09-01 12:00\tBad rule\n2024-09-10 09:00\t2024-09-10 09:45\tDentist\n"
                      "2024-09-16\t2024-09-16\tHoliday\n");
  EXPECT_EQ(Tool.Err,
            "dayloom-cli: warning: " + File + ": skipped the event \"Bad start\" (UID b1): its DTSTART cannot be read\n"
            "dayloom-cli: warning: " + File + ": showed the event \"Bad rule\" (UID b2) once, at its DTSTART: its line "
            "\"RRULE:FREQ=SOMETIMES\" cannot be read\n"
            "dayloom-cli: warning: " + File + ": skipped the event \"No start\": it has no DTSTART\n");
}

TEST_F(EventsTest, TitlesWithMarkupQuotesAndControlCharactersStayText) {
  // "\n" and "\," are iCalendar's escapes of a line break and a comma;
  // \x01 and \x1b are raw control bytes, a tab too.
  const std::string File = Source("markup.ics", Calendar(
      "BEGIN:VEVENT\r\nUID:m\r\nSUMMARY:<b>Bold</b> & \"quoted\"\\, 'single'\\nnext\tline\x01\x1b[31m\r\n"
      "DTSTART;VALUE=DATE:20240912\r\nEND:VEVENT\r\n"));
  const CliRun Agenda = September({"--events", File, "--agenda"});
  EXPECT_EQ(Agenda.Out, "2024-09-12\t2024-09-12\t<b>Bold</b> & \"quoted\", 'single' next line  [31m\n");

  const CliRun Html = September({"--events", File, "--output", Output()});
  ASSERT_EQ(Html.Status, 0) << Html.Err;
  EXPECT_NE(ReadFile(Output() + "/calendar.html")
                .find("<span class=\"event\">&lt;b&gt;Bold&lt;/b&gt; &amp; &quot;quoted&quot;, &#39;single&#39; next "
                      "line  [31m</span>"),
            std::string::npos);
}

// DEL (0x7F) is a control character like the others: it is made visible
// as they are and never printed as it is.
TEST_F(EventsTest, DeleteInATitleIsMadeVisibleLikeTheOtherControlCharacters) {
  const auto AgendaOfTitle = [this](const std::string& Title) {
    const std::string File = Source("title.ics", Calendar("BEGIN:VEVENT\r\nUID:t\r\nSUMMARY:" + Title +
                                                            "\r\nDTSTART;VALUE=DATE:20240912\r\nEND:VEVENT\r\n"));
    return September({"--events", File, "--agenda"}).Out;
  };
  const std::string Delete = AgendaOfTitle("Lunch\x7f" "break");
  const std::string Other = AgendaOfTitle("Lunch\x01" "break");
  EXPECT_EQ(Delete.find('\x7f'), std::string::npos) << Delete;
  EXPECT_EQ(Delete.size(), Other.size()) << Delete << Other;
  EXPECT_EQ(Delete.rfind("2024-09-12\t2024-09-12\tLunch", 0), 0u) << Delete;
  EXPECT_NE(Delete, "2024-09-12\t2024-09-12\tLunchbreak\n");
}

TEST_F(EventsTest, ASourceOfExactlyTheCapIsRead) {
  // 64 MiB to the byte: the event, then comment lines up to the end.
  const std::string Head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\n" + Holiday;
  const std::string Tail = "END:VCALENDAR\r\n";
  const std::size_t Cap = std::size_t{64} << 20;
  std::string Text = Head;
  const std::string Filler = "X-FILLER:" + std::string(1013, 'x') + "\r\n";  // 1 KiB a line
  while (Text.size() + Filler.size() + Tail.size() <= Cap) Text += Filler;
  Text += "X-FILLER:" + std::string(Cap - Text.size() - Tail.size() - 11, 'x') + "\r\n";
  Text += Tail;
  ASSERT_EQ(Text.size(), Cap);
  const std::string File = Source("full.ics", Text);
  const CliRun Tool = September({"--events", File, "--agenda"});
  EXPECT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out, "2024-09-16\t2024-09-16\tHoliday\n");
  // One byte more is past the cap.
  Text.insert(Head.size(), "\n");
  const CliRun Over = September({"--events", Source("over.ics", Text), "--agenda"});
  EXPECT_EQ(Over.Status, 1);
  EXPECT_EQ(Over.Err, "dayloom-cli: " + Work.File("over.ics") + ": larger than 64 MiB\n");
}

// A listening socket on loopback that counts who knocks.
class Listener {
 public:
  Listener() : FSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Length = sizeof Address;
    bind(FSocket, reinterpret_cast<sockaddr*>(&Address), sizeof Address);
    listen(FSocket, 8);
    getsockname(FSocket, reinterpret_cast<sockaddr*>(&Address), &Length);
    FPort = ntohs(Address.sin_port);
    fcntl(FSocket, F_SETFL, O_NONBLOCK);
  }
  ~Listener() { close(FSocket); }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(FPort) + "/"; }
  bool Knocked() const {
    const int Connection = accept(FSocket, nullptr, nullptr);
    if (Connection >= 0) close(Connection);
    return Connection >= 0;
  }

 private:
  int FSocket;
  int FPort = 0;
};

TEST_F(EventsTest, NothingInACalendarIsOpenedOrFollowed) {
  const Listener Peer;
  WriteFile(Work.File("secret.txt"), "BEGIN:VEVENT\r\nSUMMARY:Secret\r\nEND:VEVENT\r\n");
  const std::string File = Source("links.ics", Calendar(
      "BEGIN:VEVENT\r\nUID:l\r\nSUMMARY:Linked\r\nDTSTART;VALUE=DATE:20240912\r\n"
      "URL:" + Peer.Address() + "url\r\nATTACH:" + Peer.Address() + "attachment\r\n"
      "ATTACH:file://" + Work.File("secret.txt") + "\r\n"
      "BEGIN:VALARM\r\nACTION:PROCEDURE\r\nTRIGGER:-PT5M\r\nATTACH:" + Peer.Address() + "alarm\r\nEND:VALARM\r\n"
      "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER;VALUE=DATE-TIME:20240912T000000Z\r\nATTACH:file://" + Work.File("secret.txt") +
      "\r\nEND:VALARM\r\n"
      "END:VEVENT\r\n"));
  const CliRun Tool = September({"--events", File, "--agenda"});
  EXPECT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out, "2024-09-12\t2024-09-12\tLinked\n");
  EXPECT_FALSE(Peer.Knocked());
}

TEST_F(EventsTest, AnUnknownTimeZoneIsAUsageError) {
  for (const std::string Zone : {"Nowhere/City", "../../../etc/passwd", "Europe/Berlin/", "/etc/localtime"}) {
    SCOPED_TRACE(Zone);
    const CliRun Tool = Run({"--timezone", Zone, "--output", Output()});
    EXPECT_EQ(Tool.Status, 2);
    EXPECT_EQ(Tool.Err, "dayloom-cli: invalid value '" + Zone +
                            "' for --timezone: expected a time zone such as Europe/Ljubljana\n"
                            "Try 'dayloom-cli --help' for more information.\n");
    EXPECT_FALSE(std::filesystem::exists(Output()));
  }
}

}  // namespace
