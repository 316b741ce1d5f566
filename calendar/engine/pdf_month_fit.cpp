#include "calendar/engine/pdf_month_fit.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "platform/code_page.h"

namespace {

constexpr int FootColumnCount = 7;
constexpr int FootGap = 2;  // between the grid's foot and the foot list's first line, above its letters

using RowHeights = std::array<int, 6>;

// Every event of a cell as its lines at the writer's size.
using CellLines = std::vector<std::vector<TEventLine>>;

int Foot(const TFitRoom& Room, const TFitCell& Cell) { return Cell.Labelled ? Room.LabelledFoot : Room.EventFoot; }

// How many lines a cell of the given height has room for.
int Capacity(const TFitRoom& Room, const TFitCell& Cell, int Height, int Step) {
  const int below = Height - Foot(Room, Cell) - Room.EventDrop;
  return below < 0 ? 0 : below / Step + 1;
}

// The height a cell needs for Lines lines.
int HeightFor(const TFitRoom& Room, const TFitCell& Cell, std::size_t Lines, int Step) {
  if (Lines == 0) return 0;
  return Room.EventDrop + (static_cast<int>(Lines) - 1) * Step + Foot(Room, Cell);
}

std::size_t LineCount(const CellLines& Events) {
  std::size_t count = 0;
  for (const auto& lines : Events) count += lines.size();
  return count;
}

// Each row's height for its cells' lines (LinesOf(cell) of them), at
// least MinRowHeight, or MinEmptyRowHeight for a row without a day of
// the month.
template <typename TLinesOf>
RowHeights NeedsFor(const TFitRoom& Room, const std::array<TFitCell, 42>& Cells, TLinesOf LinesOf, int Step) {
  RowHeights needs;
  needs.fill(MinEmptyRowHeight);
  for (std::size_t cell = 0; cell < Cells.size(); ++cell) {
    if (!Cells[cell].Date.empty()) needs[cell / 7] = std::max(needs[cell / 7], MinRowHeight);
    needs[cell / 7] = std::max(needs[cell / 7], HeightFor(Room, Cells[cell], LinesOf(cell), Step));
  }
  return needs;
}

// Each row's height for all its events.
RowHeights Needs(const TFitRoom& Room, const std::array<TFitCell, 42>& Cells, const std::array<CellLines, 42>& Lines,
                 int Step) {
  return NeedsFor(Room, Cells, [&Lines](std::size_t Cell) { return LineCount(Lines[Cell]); }, Step);
}

bool FitsPage(const TFitRoom& Room, const RowHeights& Needs) {
  return std::accumulate(Needs.begin(), Needs.end(), 0) <= 6 * Room.RowHeight;
}

// Whether the events could fit at the writer's size, by the fewest lines
// each can take: a size at which they cannot is not laid out.
bool CouldFit(TPrintPDF& Writer, const std::array<TFitCell, 42>& Cells, const TFitRoom& Room, int Step) {
  const auto fewest = [&](std::size_t Cell) {
    std::size_t lines = 0;
    for (const TDayEvent& event : Cells[Cell].Events) lines += FewestEventLines(Writer, event, Room.LineWidth);
    return lines;
  };
  return FitsPage(Room, NeedsFor(Room, Cells, fewest, Step));
}

// Heights that add up to Total: with Raise, every row at least its need and
// the others raised to one level; otherwise at most its need, the rows
// above one level brought down to it. What whole points leave over goes
// a point each to the rows at the level, from the top.
RowHeights Levelled(const RowHeights& Needs, int Total, bool Raise) {
  const auto at = [&](int Level) {
    RowHeights heights;
    for (std::size_t row = 0; row < heights.size(); ++row)
      heights[row] = Raise ? std::max(Needs[row], Level) : std::min(Needs[row], Level);
    return heights;
  };
  const auto sum = [](const RowHeights& Heights) { return std::accumulate(Heights.begin(), Heights.end(), 0); };
  int low = 0;  // the highest level whose heights do not pass Total
  int high = Total;
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (sum(at(middle)) <= Total)
      low = middle;
    else
      high = middle - 1;
  }
  RowHeights heights = at(low);
  int left = Total - sum(heights);
  for (std::size_t row = 0; row < heights.size() && left > 0; ++row)
    if (heights[row] == low) ++heights[row], --left;
  return heights;
}

std::array<int, 7> Edges(int Top, const RowHeights& Heights) {
  std::array<int, 7> edges{};
  edges[0] = Top;
  for (std::size_t row = 0; row < Heights.size(); ++row) edges[row + 1] = edges[row] + Heights[row];
  return edges;
}

std::array<CellLines, 42> LinesOfCells(TPrintPDF& Writer, const std::array<TFitCell, 42>& Cells, int Width) {
  std::array<CellLines, 42> lines;
  for (std::size_t cell = 0; cell < Cells.size(); ++cell) {
    lines[cell].reserve(Cells[cell].Events.size());
    for (const TDayEvent& event : Cells[cell].Events) lines[cell].push_back(EventLines(Writer, event, Width));
  }
  return lines;
}

// The cells' lines when each has room for all of its own.
void ShowAll(TMonthFit& Fit, const std::array<CellLines, 42>& Lines) {
  for (std::size_t cell = 0; cell < Lines.size(); ++cell)
    for (const auto& event : Lines[cell])
      Fit.Cells[cell].Lines.insert(Fit.Cells[cell].Lines.end(), event.begin(), event.end());
}

// The foot list's lines, a date over the events moved from its day. They
// point into the cells' lines, which the trial lists of step 4 share
// rather than copy.
struct FootLine {
  const TEventLine* Line = nullptr;
  bool Date = false;
  std::size_t Cell = 0;  // whose event, or date, it is
  std::size_t Event = 0;
};

using FootColumns = std::vector<std::vector<TEventLine>>;

// Lays the first Count of Lines, then Last when given, into columns of Rows
// lines each, into Columns when given; false when more than
// FootColumnCount columns are needed. An event's lines stay in one column
// where it has room for them, a date goes with its first event, and a
// column that goes on with a date's events starts with the date again.
bool Flow(const std::vector<FootLine>& Lines, std::size_t Count, const FootLine* Last, int Rows,
          FootColumns* Columns) {
  const std::size_t total = Count + (Last != nullptr ? 1 : 0);
  if (total == 0) return true;
  if (Rows <= 1) return false;
  const auto line = [&](std::size_t At) -> const FootLine& { return At < Count ? Lines[At] : *Last; };
  const auto rows = static_cast<std::size_t>(Rows);
  std::size_t columns = 1, used = 0;
  const FootLine* date = nullptr;
  const auto put = [&](const FootLine& Line) {
    if (Columns != nullptr) Columns->back().push_back(*Line.Line);
    ++used;
  };
  const auto newColumn = [&](bool RepeatDate) {
    ++columns;
    used = 0;
    if (Columns != nullptr) Columns->emplace_back();
    if (RepeatDate && date != nullptr) put(*date);
  };
  if (Columns != nullptr) Columns->assign(1, {});
  for (std::size_t at = 0; at < total;) {
    // The group at `at`: an event's lines, or a date with its first event's.
    std::size_t end = at + 1;
    if (line(at).Date && end < total) ++end;
    while (end < total && !line(end).Date && line(end).Cell == line(end - 1).Cell &&
           line(end).Event == line(end - 1).Event)
      ++end;
    if (line(at).Date) date = &line(at);
    if (used > 0 && used + (end - at) > rows) newColumn(!line(at).Date);
    for (; at < end; ++at) {
      if (used == rows) newColumn(!line(at).Date);
      put(line(at));
    }
    if (columns > FootColumnCount) return false;
  }
  return true;
}

struct LeftOut {
  std::array<std::size_t, 42> Shown{};  // how many of a cell's events it shows
  std::vector<FootLine> Foot;
};

// Which events each cell keeps in rows of Heights, the last line kept for
// "+N" where some must go, and the foot list of those that go, under the
// cells' Dates.
LeftOut Leave(const TFitRoom& Room, const std::array<TFitCell, 42>& Cells, const std::array<CellLines, 42>& Lines,
              const std::array<TEventLine, 42>& Dates, const RowHeights& Heights, int Step) {
  LeftOut result;
  for (std::size_t cell = 0; cell < Cells.size(); ++cell) {
    const auto capacity = static_cast<std::size_t>(Capacity(Room, Cells[cell], Heights[cell / 7], Step));
    std::size_t& shown = result.Shown[cell];
    shown = Lines[cell].size();
    if (LineCount(Lines[cell]) <= capacity) continue;
    std::size_t used = 0;
    shown = 0;
    while (shown < Lines[cell].size() && used + Lines[cell][shown].size() + 1 <= capacity)
      used += Lines[cell][shown++].size();
    result.Foot.push_back({&Dates[cell], true, cell, 0});
    for (std::size_t event = shown; event < Lines[cell].size(); ++event)
      for (const TEventLine& line : Lines[cell][event]) result.Foot.push_back({&line, false, cell, event});
  }
  return result;
}

// Where each of the foot list's events' lines end.
std::vector<std::size_t> EventEnds(const std::vector<FootLine>& Foot) {
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < Foot.size(); ++at)
    if (!Foot[at].Date && (at + 1 == Foot.size() || Foot[at + 1].Date || Foot[at + 1].Event != Foot[at].Event ||
                           Foot[at + 1].Cell != Foot[at].Cell))
      ends.push_back(at + 1);
  return ends;
}

// The foot list's first Events events (lines up to Ends[Events - 1]) and
// a last line "+N" for the others, into Columns when given.
bool FlowKept(const std::vector<FootLine>& Foot, const std::vector<std::size_t>& Ends, std::size_t Events, int Rows,
              FootColumns* Columns) {
  const TEventLine text{"", LeftOutText(Ends.size() - Events), 0};
  const FootLine last{&text, false, 42, 0};
  return Flow(Foot, Events == 0 ? 0 : Ends[Events - 1], &last, Rows, Columns);
}

// How many of the foot list's events it keeps in Rows lines: all where
// they fit, otherwise as many of the first as fit with a last line "+N"
// for the others (the most found by halves).
std::size_t KeptEvents(const std::vector<FootLine>& Foot, const std::vector<std::size_t>& Ends, int Rows) {
  if (Flow(Foot, Foot.size(), nullptr, Rows, nullptr)) return Ends.size();
  std::size_t low = 0;  // keeping low events fits, or none does
  std::size_t high = Ends.size() - 1;
  while (low < high) {
    const std::size_t middle = low + (high - low + 1) / 2;
    if (FlowKept(Foot, Ends, middle, Rows, nullptr))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

// A page of step 4 with a foot list of Rows lines, as far as step 4 compares
// pages: the grid ends above the list, its rows' heights capped so that
// they add up, and each cell keeps what fits.
struct FootTrial {
  int Rows = 0;
  RowHeights Heights{};
  LeftOut Left;
  std::vector<std::size_t> Ends;  // of the listed events' lines
  std::size_t Kept = 0;           // the listed events the list keeps
  std::size_t Lost() const { return Ends.size() - Kept; }
};

FootTrial TryFootRows(const std::array<TFitCell, 42>& Cells, const TFitRoom& Room,
                      const std::array<CellLines, 42>& Lines, const std::array<TEventLine, 42>& Dates,
                      const RowHeights& Needs, int Rows) {
  FootTrial trial;
  trial.Rows = Rows;
  const int step = SmallestEventSize + 1;
  const int gridFoot = std::min(Room.GridTop + 6 * Room.RowHeight, Room.LastBaseline - FootGap - Rows * step);
  trial.Heights = Levelled(Needs, gridFoot - Room.GridTop, false);
  trial.Left = Leave(Room, Cells, Lines, Dates, trial.Heights, step);
  trial.Ends = EventEnds(trial.Left.Foot);
  trial.Kept = KeptEvents(trial.Left.Foot, trial.Ends, Rows);
  return trial;
}

// The page of a trial, its cells' lines and foot list written out, the
// cells counting the events the list moved or lost.
TMonthFit PageOf(const FootTrial& Trial, const TFitRoom& Room, const std::array<CellLines, 42>& Lines) {
  TMonthFit fit;
  fit.TextSize = SmallestEventSize;
  fit.LineStep = SmallestEventSize + 1;
  fit.RowEdges = Edges(Room.GridTop, Trial.Heights);
  for (std::size_t cell = 0; cell < Lines.size(); ++cell) {
    TCellFit& shown = fit.Cells[cell];
    for (std::size_t event = 0; event < Trial.Left.Shown[cell]; ++event)
      shown.Lines.insert(shown.Lines.end(), Lines[cell][event].begin(), Lines[cell][event].end());
    shown.Moved = Lines[cell].size() - Trial.Left.Shown[cell];
  }
  const std::vector<FootLine>& foot = Trial.Left.Foot;
  if (Trial.Kept == Trial.Ends.size()) {
    Flow(foot, foot.size(), nullptr, Trial.Rows, &fit.FootColumns);
  } else {
    for (std::size_t event = Trial.Kept; event < Trial.Ends.size(); ++event) {
      const FootLine& line = foot[Trial.Ends[event] - 1];
      ++fit.Cells[line.Cell].Lost;
      --fit.Cells[line.Cell].Moved;
    }
    if (!FlowKept(foot, Trial.Ends, Trial.Kept, Trial.Rows, &fit.FootColumns)) fit.FootColumns.clear();
  }
  for (TCellFit& cell : fit.Cells)
    if (cell.Moved + cell.Lost > 0) cell.Lines.push_back({"", LeftOutText(cell.Moved + cell.Lost), 0});
  fit.FootBaseline = fit.RowEdges[6] + FootGap + fit.LineStep;
  return fit;
}

// Step 4: the shortest foot list that loses nothing, or where every length
// loses some, the one found that loses fewest. A longer list takes height from
// the grid, so its cells move more to it: in a month busy on every day, the
// list gains little.
TMonthFit LeaveOut(const std::array<TFitCell, 42>& Cells, const TFitRoom& Room,
                   const std::array<CellLines, 42>& Lines) {
  const int step = SmallestEventSize + 1;
  const RowHeights needs = Needs(Room, Cells, Lines, step);
  const int mostRows = std::max(
      0, (Room.LastBaseline - FootGap - Room.GridTop - std::accumulate(needs.begin(), needs.end(), 0, [](int Sum, int Need) {
            return Sum + std::min(Need, MinRowHeight);
          })) / step);
  std::array<TEventLine, 42> dates;  // the foot list's date lines
  for (std::size_t cell = 0; cell < Cells.size(); ++cell) dates[cell] = {Cells[cell].Date, "", 0};
  FootTrial best = TryFootRows(Cells, Room, Lines, dates, needs, 0);
  // A list that loses more three times running is taken to lose more the
  // longer it grows: the grid then gives more than the list takes.
  int worse = 0;
  for (int rows = 2; rows <= mostRows && best.Lost() > 0 && worse < 3; ++rows) {
    FootTrial trial = TryFootRows(Cells, Room, Lines, dates, needs, rows);
    if (trial.Lost() < best.Lost()) {
      best = std::move(trial);
      worse = 0;
    } else {
      ++worse;
    }
  }
  return PageOf(best, Room, Lines);
}

}  // namespace

std::string LeftOutText(std::size_t Count) { return "+" + std::to_string(Count); }

TMonthFit FitMonth(TPrintPDF& Writer, const std::array<TFitCell, 42>& Cells, const TFitRoom& Room) {
  const TPDFFont font = Writer.Font();
  const int codePage = Writer.CodePage();
  Writer.SetCodePage(Utf8CodePage);
  TMonthFit fit;
  bool fits = false;
  std::array<CellLines, 42> lines;  // at the last size tried, which step 4 goes on with
  for (int size = EventTextSize; size >= SmallestEventSize && !fits; --size) {
    Writer.Font().Size = size;
    const int step = size + 1;
    // The smallest size is laid out whatever it holds: step 4 goes on with its lines.
    if (size > SmallestEventSize && !CouldFit(Writer, Cells, Room, step)) continue;
    lines = {};  // the lines of the size before go first, and their memory serves these
    lines = LinesOfCells(Writer, Cells, Room.LineWidth);
    const RowHeights needs = Needs(Room, Cells, lines, step);
    if (!FitsPage(Room, needs)) continue;
    fit.TextSize = size;
    fit.LineStep = step;
    fit.RowEdges = Edges(Room.GridTop, Levelled(needs, 6 * Room.RowHeight, true));
    ShowAll(fit, lines);
    fits = true;
  }
  if (!fits) fit = LeaveOut(Cells, Room, lines);
  Writer.Font() = font;
  Writer.SetCodePage(codePage);
  return fit;
}
