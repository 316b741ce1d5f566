#include "calendar/engine/pdf_calendar.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "calendar/engine/month_grid.h"
#include "calendar/engine/pdf_day_events.h"
#include "calendar/engine/pdf_month_fit.h"
#include "calendar/engine/week_numbers.h"
#include "calendar/engine/weekend_tile.h"
#include "pdf/pdfwriter.h"

namespace {

// Nearest whole number, a half going to the even neighbour (the default
// floating-point rounding mode).
int Round(double Value) { return static_cast<int>(std::nearbyint(Value)); }

// The page's measures: the grid's column width and row height follow
// from the page's size, the rest are fixed offsets in points.
struct PageLayout {
  explicit PageLayout(PaperSize Paper) : PageWidth(Paper.Width), PageHeight(Paper.Height) {}

  int PageWidth;
  int PageHeight;
  int ColumnWidth = Round((PageWidth - 36) / 7.0);  // 108 on Letter, 115 on A4
  int RowHeight = Round((PageHeight - 40) / 7.0);   // 82 on Letter (81.71 rounds up), 79 on A4
  int TitleY = 50;
  int WeekdayY = 92;
  int GridLeft = 18;
  int GridTop = 100;
  int TextIndent = 24;  // from the page's left edge to column 0's texts
  int NumberDrop = 20;  // from a cell's top to its number's baseline
  int WeekRise = 8;     // from a cell's bottom up to its week label's baseline
  int EventDrop = 29;   // from a cell's top to its first event line's baseline
  int EventFoot = 3;    // from a cell's bottom up to its last event line's baseline
  int LabelRoom = 10;   // what a week label takes above its baseline, with a gap

  // The smallest size a weekday name is shrunk to.
  int SmallestNameSize = 8;

  int ColumnLeft(int Column) const { return GridLeft + ColumnWidth * Column; }
  // The width a weekday name may take: its column, less the gap its text
  // keeps from the column's left line, on both sides.
  int NameRoom() const { return ColumnWidth - 2 * (TextIndent - GridLeft); }
  int TextX(int Column) const { return ColumnWidth * Column + TextIndent; }
  int RowTop(int Row) const { return GridTop + RowHeight * Row; }
  // The rows' tops and the grid's foot while the rows are all as high.
  std::array<int, 7> EqualRowEdges() const {
    std::array<int, 7> edges{};
    for (int row = 0; row < 7; ++row) edges[static_cast<std::size_t>(row)] = RowTop(row);
    return edges;
  }
  // The room of a month's event lines: under each day's number, as wide
  // as its column less the gap kept from either line, down to the cell's
  // foot or, in a cell with a week label, to above it; the foot list ends
  // above the frame.
  TFitRoom EventRoom() const {
    return {GridTop, RowHeight, NameRoom(), EventDrop, EventFoot, WeekRise + LabelRoom, PageHeight - 15};
  }
};

void SetUpWriter(TPrintPDF& Writer, const PageLayout& Layout, const std::string& ProductPage,
                 const std::string& FileName) {
  Writer.SetTITLE("Calendar by Dayloom");
  Writer.SetAuthor("Dayloom, [" + ProductPage + "]");
  Writer.SetCreator("Dayloom");
  Writer.SetProducer("Norvane");
  Writer.SetCompress(true);
  Writer.SetPageWidth(Layout.PageWidth);
  Writer.SetPageHeight(Layout.PageHeight);
  Writer.SetFileName(FileName);
}

// A title drawn in the standard font is placed as it always was: by its
// width in the window's font, less 70 points. One drawn in an embedded font
// has letters that measure would not know, and is centred on the page by
// the width it is drawn in.
void DrawTitle(TPrintPDF& Writer, const PageLayout& Layout, const std::string& Title, int CodePage,
               const TextWidthMeasure& WindowFontWidth) {
  Writer.Font().Face = 1;  // Helvetica-Bold, for every text of the page
  Writer.Font().Size = 36;
  const double x = Writer.DrawsInEmbeddedFont(Title)
                       ? Layout.PageWidth / 2.0 - Writer.TextWidth(Title) / 2.0
                       : Layout.PageWidth / 2.0 - WindowFontWidth(Title, CodePage) / 2.0 - 70;
  Writer.TextOut(Round(x), Layout.TitleY, Title);
}

// Sets the writer's font to the largest whole size up to Size at which
// Name takes no more than Room points, but no smaller than Smallest.
void SetFittedSize(TPrintPDF& Writer, const std::string& Name, int Size, int Room, int Smallest) {
  std::int32_t& size = Writer.Font().Size;
  size = Size;
  const double width = Writer.TextWidth(Name);
  if (width <= Room) return;
  size = std::max(Smallest, static_cast<int>(Size * Room / width));
  // Widths grow in step with the size; the estimate is checked, in case
  // rounding put it a point too high.
  if (size > Smallest && Writer.TextWidth(Name) > Room) --size;
}

// A name wider than its column is drawn smaller, so that it neither
// touches nor runs into the next; names that fit keep the row's size.
void DrawWeekdayRow(TPrintPDF& Writer, const PageLayout& Layout, int WeekStart, const DayNameTable& DayNames) {
  const int size = Writer.Font().Size;
  for (int column = 0; column < 7; ++column) {
    const std::string& name = DayNames[static_cast<std::size_t>(DayNameIndex(WeekStart, column))];
    SetFittedSize(Writer, name, size, Layout.NameRoom(), Layout.SmallestNameSize);
    Writer.TextOut(Layout.TextX(column), Layout.WeekdayY, name);
  }
  Writer.Font().Size = size;
}

// The tile for each height a row has: Tile itself where the writer places
// it over a cell already.
class RowTiles {
 public:
  RowTiles(TBitmap& Tile, const TPrintPDF& Writer, int Width) : FTile(Tile), FWriter(Writer), FWidth(Width) {}
  TBitmap& For(int Height) {
    auto found = FFitted.find(Height);
    if (found == FFitted.end()) found = FFitted.emplace(Height, TileFittedToCell(FTile, FWriter, FWidth, Height)).first;
    return found->second ? *found->second : FTile;
  }

 private:
  TBitmap& FTile;
  const TPrintPDF& FWriter;
  int FWidth;
  std::map<int, std::optional<TBitmap>> FFitted;
};

// Column by column, top to bottom within a column: the tile, then the
// cell's lines and number over it. Empty cells get their lines and an
// empty text too.
void DrawGrid(TPrintPDF& Writer, const PageLayout& Layout, const CalendarRequest& Request, WeekdaySet Weekend,
              RowTiles& Tiles, const std::array<int, 7>& RowEdges) {
  // In the Monday-first layout the tiles sit one point below the cell's
  // top edge, as the calendar has always drawn them.
  const int tileDrop = IsMondayFirst(Request.WeekStart) ? 1 : 0;
  for (int column = 0; column < 7; ++column) {
    const int left = Layout.ColumnLeft(column);
    const bool tiled = Request.ColorWeekends && IsWeekendColumn(Request.WeekStart, column, Weekend);
    for (std::size_t row = 0; row < 6; ++row) {
      const int top = RowEdges[row];
      const int height = RowEdges[row + 1] - top;
      if (tiled) Writer.Draw(left, top + tileDrop, Tiles.For(height));
      Writer.DrawRectangle(left, top, left + Layout.ColumnWidth, top + height);
      Writer.TextOut(Layout.TextX(column), top + Layout.NumberDrop,
                     GetDate(Request, 7 * static_cast<int>(row) + column + 1));
    }
  }
}

// Each row that shows a day of the month gets its ISO week at the foot of
// its Monday cell, over the tile and the lines.
void DrawWeekNumbers(TPrintPDF& Writer, const PageLayout& Layout, const CalendarRequest& Request,
                     const std::array<int, 7>& RowEdges) {
  Writer.Font().Size = 10;
  const int x = Layout.TextX(MondayColumn(Request.WeekStart));
  for (int row = 0; row < 6; ++row) {
    if (!RowHasDays(Request, row)) continue;
    Writer.TextOut(x, RowEdges[static_cast<std::size_t>(row) + 1] - Layout.WeekRise,
                   WeekLabel(RowWeekNumber(Request, row)));
  }
}

// Where the month's events go: every day's, and the rows' heights they
// ask for. Without events the rows are as they always were.
TMonthFit FitEvents(TPrintPDF& Writer, const PageLayout& Layout, const CalendarRequest& Request,
                    const CalendarOptions& Options) {
  if (Options.Events.empty()) {
    TMonthFit fit;
    fit.RowEdges = Layout.EqualRowEdges();
    return fit;
  }
  const int labelledColumn = Options.WeekNumbers ? MondayColumn(Request.WeekStart) : -1;
  std::array<TFitCell, 42> cells;
  const TEventDays days(Options.Events);
  for (int cell = 1; cell <= 42; ++cell) {
    TFitCell& fitCell = cells[static_cast<std::size_t>(cell - 1)];
    fitCell.Date = GetDate(Request, cell);
    if (fitCell.Date.empty()) continue;
    fitCell.Events = days.Of(std::chrono::year_month_day{CellDate(Request, cell)});
    fitCell.Labelled = (cell - 1) % 7 == labelledColumn;  // a row with a day has its label
  }
  return FitMonth(Writer, cells, Layout.EventRoom());
}

// Each day's events under its number, over the tile and the lines, and
// the foot list under the grid.
void DrawEvents(TPrintPDF& Writer, const PageLayout& Layout, const TMonthFit& Fit) {
  for (std::size_t cell = 0; cell < Fit.Cells.size(); ++cell) {
    const int column = static_cast<int>(cell % 7);
    DrawEventLines(Writer, Fit.Cells[cell].Lines,
                   {Layout.TextX(column), Fit.RowEdges[cell / 7] + Layout.EventDrop, Fit.TextSize, Fit.LineStep});
  }
  for (std::size_t column = 0; column < Fit.FootColumns.size(); ++column)
    DrawEventLines(Writer, Fit.FootColumns[column],
                   {Layout.TextX(static_cast<int>(column)), Fit.FootBaseline, Fit.TextSize, Fit.LineStep});
}

// The days of Fit whose events did not all stay in their cells.
void AddCrowdedDays(const CalendarRequest& Request, const TMonthFit& Fit, std::vector<TCrowdedDay>* Crowded) {
  if (Crowded == nullptr) return;
  for (std::size_t cell = 0; cell < Fit.Cells.size(); ++cell) {
    const TCellFit& fit = Fit.Cells[cell];
    if (fit.Moved + fit.Lost == 0) continue;
    Crowded->push_back(
        {std::chrono::year_month_day{CellDate(Request, static_cast<int>(cell) + 1)}, fit.Moved, fit.Lost});
  }
}

void DrawMonth(TPrintPDF& Writer, const PageLayout& Layout, const CalendarRequest& Request,
               const CalendarNames& Names, const TextWidthMeasure& TitleWidth, RowTiles& Tiles,
               const CalendarOptions& Options, std::vector<TCrowdedDay>* Crowded) {
  const std::string title = PdfCalendarTitle(Request, Names.Months);
  // The frame is stroked twice.
  for (int pass = 0; pass < 2; ++pass)
    Writer.DrawRectangle(12, 12, Layout.PageWidth - 12, Layout.PageHeight - 12);

  DrawTitle(Writer, Layout, title, Names.CodePage, TitleWidth);
  Writer.Font().Size = 16;
  DrawWeekdayRow(Writer, Layout, Request.WeekStart, Names.Days);
  const TMonthFit fit = FitEvents(Writer, Layout, Request, Options);
  DrawGrid(Writer, Layout, Request, Options.WeekendDays, Tiles, fit.RowEdges);
  if (Options.WeekNumbers) DrawWeekNumbers(Writer, Layout, Request, fit.RowEdges);
  DrawEvents(Writer, Layout, fit);
  AddCrowdedDays(Request, fit, Crowded);
}

// The names the document prints: every month's title and the day names.
std::vector<std::string> PrintedNames(const CalendarRequest& Request, const CalendarNames& Names,
                                      const CalendarOptions& Options) {
  std::vector<std::string> texts(Names.Days.begin(), Names.Days.end());
  for (int offset = 0; offset < MonthCount(Options); ++offset)
    texts.push_back(PdfCalendarTitle(MonthAfter(Request, offset), Names.Months));
  return texts;
}

}  // namespace

std::string PdfCalendarTitle(const CalendarRequest& Request, const MonthNameTable& MonthNames) {
  // The grid refuses a month outside the year before it indexes the names.
  GetDate(Request, 1);
  return MonthNames[static_cast<std::size_t>(Request.Month)] + " " + std::to_string(Request.Year);
}

bool WritePdfCalendar(const CalendarRequest& Request, const CalendarNames& Names, const TextWidthMeasure& TitleWidth,
                      TBitmap& Tile,
                      const std::string& ProductPage, const std::string& FileName, TComponent* Owner,
                      const CalendarOptions& Options, std::vector<TCrowdedDay>* Crowded) {
  // The grid refuses a month outside the year before anything is made.
  PdfCalendarTitle(Request, Names.Months);
  const PageLayout layout(Options.Paper);

  // Owned here so that a failing step frees it (and its temporary image
  // files) at once rather than with its owner.
  const auto writer = std::make_unique<TPrintPDF>(Owner);
  SetUpWriter(*writer, layout, ProductPage, FileName);
  writer->SetCodePage(Names.CodePage);  // names outside code page 1252 get a font that has their letters
  writer->BeginDoc();
  writer->SetLineWidth(1);
  // One typeface for all the names of the document, where one has them
  // all; the English names where no installed font has some name's letters.
  writer->Font().Face = 1;
  const bool namesDrawable = writer->ChooseFontsFor(PrintedNames(Request, Names, Options));
  const CalendarNames& names = namesDrawable ? Names : EnglishNames();
  writer->SetCodePage(names.CodePage);
  // The tile is sized for a cell at the screen's pixels per inch.
  RowTiles tiles(Tile, *writer, layout.ColumnWidth);
  if (Crowded != nullptr) Crowded->clear();
  for (int offset = 0; offset < MonthCount(Options); ++offset) {
    if (offset > 0) writer->NewPage();
    DrawMonth(*writer, layout, MonthAfter(Request, offset), names, TitleWidth, tiles, Options, Crowded);
  }
  writer->EndDoc();
  return namesDrawable;
}
