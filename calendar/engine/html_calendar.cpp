#include "calendar/engine/html_calendar.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/engine/day_events.h"
#include "calendar/engine/month_grid.h"
#include "calendar/engine/product.h"
#include "calendar/engine/week_numbers.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace {

constexpr std::string_view CellFont =
    "font-family: Verdana, Tahoma, Arial, Helvetica, sans-serif; font-size: 10pt; font-style: strong; color: #000000}";

// Collects the document line by line, each line followed by CR LF.
class LineBuffer {
 public:
  LineBuffer() { FText.reserve(8192); }

  template <typename... Parts>
  void Add(const Parts&... parts) {
    (FText.append(parts), ...);
    FText.append("\r\n");
  }

  std::string Take() { return std::move(FText); }

 private:
  std::string FText;
};

// How the document's texts are written: the names' bytes as they are, in
// their code page, or everything in UTF-8, which the head then declares.
class TextEncoding {
 public:
  TextEncoding(bool Utf8, int NamesCodePage) : FUtf8(Utf8), FCodePage(NamesCodePage) {}
  bool Utf8() const { return FUtf8; }
  std::string Name(const std::string& Bytes) const { return FUtf8 ? CodePageToUtf8(Bytes, FCodePage) : Bytes; }

 private:
  bool FUtf8;
  int FCodePage;
};

// Whether the names need the document in UTF-8: names outside code page
// 1252 that are not all plain ASCII, which a browser would otherwise read
// as code page 1252 or take a guess at.
bool NamesNeedUtf8(const CalendarNames& Names) {
  if (Names.CodePage == WesternCodePage) return false;
  const auto ascii = [](const std::string& Name) { return IsPlainAscii(Name); };
  return !std::all_of(Names.Days.begin(), Names.Days.end(), ascii) ||
         !std::all_of(Names.Months.begin(), Names.Months.end(), ascii);
}

// Text from outside (an event's title) as HTML shows it, markup and all,
// after the end of Result.
void AppendEscaped(std::string& Result, std::string_view Text) {
  for (const char C : Text) {
    switch (C) {
      case '&':
        Result += "&amp;";
        break;
      case '<':
        Result += "&lt;";
        break;
      case '>':
        Result += "&gt;";
        break;
      case '"':
        Result += "&quot;";
        break;
      case '\'':
        Result += "&#39;";
        break;
      default:
        Result += C;
    }
  }
}

void AddHead(LineBuffer& Lines, bool ColorWeekends, const std::string& WeekendColor, const TextEncoding& Encoding,
             bool WithEvents) {
  Lines.Add("<html>");
  Lines.Add("<head>");
  if (Encoding.Utf8()) Lines.Add("<meta charset=\"utf-8\">");
  Lines.Add("<title>Calendar created with Dayloom, ", ProductPageAddress, "</title>");
  Lines.Add("<META NAME=\"Author\" CONTENT=\"Dayloom, ", ProductPageAddress, "\" />");
  Lines.Add("<META NAME=\"Description\" CONTENT=\"Calendar created with Dayloom\" />");
  Lines.Add("<style>");
  Lines.Add("  td{", CellFont);
  Lines.Add("  #box: {vertical-align: top; text-align: left;}");
  Lines.Add("  #box_head: {vertical-align: top; text-align: center;}");
  if (ColorWeekends) Lines.Add("  td.weekend{background: #", WeekendColor, "; ", CellFont);
  // A day's events start under its number, whatever its neighbours hold;
  // the columns stay equal, the table's width shared out by the first row
  // rather than by the longest word, and a word wider than its cell wraps
  // inside it.
  if (WithEvents) {
    Lines.Add("  table{table-layout: fixed}");
    Lines.Add("  td#box{vertical-align: top}");
    Lines.Add("  span.event{font-size: 8pt; font-weight: normal; overflow-wrap: anywhere}");
  }
  Lines.Add("</style>");
  Lines.Add("</head>");
  Lines.Add("<body>");
}

void AddTitleRow(LineBuffer& Lines, const std::string& MonthName, int Year) {
  Lines.Add("<table cols=\"7\" cellpadding=\"2\" cellspacing=\"0\" border=\"1\" style=\"width: 100%; text-align: left;\">");
  Lines.Add("<tbody><tr align=\"center\"><td style=\"vertical-align: top;\" rowspan=\"1\" colspan=\"7\">");
  Lines.Add("<strong><big><big><big>", MonthName, " ", std::to_string(Year), "</big></big></big></strong></td></tr>");
}

// Each header cell's tag spans two or three lines; the weekend class has a
// line of its own.
void AddWeekdayRow(LineBuffer& Lines, int WeekStart, const DayNameTable& DayNames, WeekdaySet Weekend,
                   const TextEncoding& Encoding) {
  Lines.Add("<tr>");
  for (int column = 0; column < 7; ++column) {
    Lines.Add("<td id=\"box_head\"");
    if (IsWeekendColumn(WeekStart, column, Weekend)) Lines.Add(" class=\"weekend\"");
    Lines.Add(">", Encoding.Name(DayNames[DayNameIndex(WeekStart, column)]), "</strong><br></td>");
  }
  Lines.Add("</tr>");
}

// Below its number a day cell has five lines: its events, one a line,
// then empty ones. With week numbers, the Monday cell of each row that
// shows a day of the month carries the row's week on its last line, so the
// cell keeps its height.
std::string CellLines(const std::vector<TDayEvent>& Events, const std::string& WeekText) {
  std::string Lines = "<br>";
  for (const TDayEvent& Event : Events) {
    Lines += "<span class=\"event\">";
    AppendEscaped(Lines, DayEventText(Event));
    Lines += "</span><br>";
  }
  const std::size_t Free = WeekText.empty() ? 5 : 4;
  for (std::size_t Line = Events.size(); Line < Free; ++Line) Lines += "<br>";
  if (!WeekText.empty()) Lines += WeekText + "<br>";
  return Lines;
}

void AddDayRows(LineBuffer& Lines, const CalendarRequest& Request, const CalendarOptions& Options) {
  const TEventDays days(Options.Events);
  for (int row = 0; row < 6; ++row) {
    const bool labelled = Options.WeekNumbers && RowHasDays(Request, row);
    Lines.Add("<tr>");
    for (int column = 0; column < 7; ++column) {
      const std::string_view opening = IsWeekendColumn(Request.WeekStart, column, Options.WeekendDays)
                                           ? "<td width=\"14%\" id=\"box\" class=\"weekend\"><strong>"
                                           : "<td width=\"14%\" id=\"box\"><strong>";
      const int cell = row * 7 + column + 1;
      const std::string date = GetDate(Request, cell);
      const std::string week =
          labelled && column == MondayColumn(Request.WeekStart) ? WeekLabel(RowWeekNumber(Request, row)) : "";
      std::vector<TDayEvent> events;
      if (!date.empty() && !Options.Events.empty())
        events = days.Of(std::chrono::year_month_day{CellDate(Request, cell)});
      Lines.Add(opening, date, "</strong>", CellLines(events, week), "</td>");
    }
    Lines.Add("</tr>");
  }
}

void AddTableEnd(LineBuffer& Lines) {
  Lines.Add("</tbody>");
  Lines.Add("</table><br>");
}

// Printed, each further month begins a new sheet.
void AddMonthSeparator(LineBuffer& Lines) { Lines.Add("<div style=\"page-break-before: always\"></div>"); }

void AddClosing(LineBuffer& Lines) {
  Lines.Add("</body>");
  Lines.Add("</html>");
}

}  // namespace

std::string BuildHtmlCalendar(const CalendarRequest& Request, const CalendarNames& Names,
                              const std::string& WeekendColor, const CalendarOptions& Options) {
  // The grid refuses a month outside the year before the title indexes
  // the month names with it.
  GetDate(Request, 1);

  const bool withEvents = HasEventsOnPrintedDays(Request, Options);
  const TextEncoding encoding(withEvents || NamesNeedUtf8(Names), Names.CodePage);
  LineBuffer lines;
  AddHead(lines, Request.ColorWeekends, WeekendColor, encoding, withEvents);
  for (int offset = 0; offset < MonthCount(Options); ++offset) {
    const CalendarRequest month = MonthAfter(Request, offset);
    if (offset > 0) AddMonthSeparator(lines);
    AddTitleRow(lines, encoding.Name(Names.Months[static_cast<std::size_t>(month.Month)]), month.Year);
    AddWeekdayRow(lines, month.WeekStart, Names.Days, Options.WeekendDays, encoding);
    AddDayRows(lines, month, Options);
    AddTableEnd(lines);
  }
  AddClosing(lines);
  return lines.Take();
}

std::string WriteHtmlCalendar(const CalendarRequest& Request, const CalendarNames& Names,
                              const std::string& WeekendColor,
                              const std::string& Folder, const CalendarOptions& Options) {
  const std::string path = Folder + "calendar.html";
  SaveFileAtomically(path, BuildHtmlCalendar(Request, Names, WeekendColor, Options));
  return path;
}
