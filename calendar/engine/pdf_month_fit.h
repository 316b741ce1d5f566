#pragma once
// How a month's events fit on its PDF page, decided before anything is
// drawn, in steps taken one after the other until everything fits:
//   1. rows whose days need more room than an equal share take it from
//      the others (a week keeps MinRowHeight, a row without a day of the
//      month MinEmptyRowHeight), the grid still ending where it always did;
//   2. a title wider than its cell wraps onto more lines (with 1);
//   3. the event text gets smaller, a point at a time, down to
//      SmallestEventSize (with 1 and 2);
//   4. at the smallest size, a day that still has more than its room keeps
//      the events that fit and a last line "+N", and the N others are
//      listed under the day's date in a list at the page's foot, in the
//      same type, the grid ending above it. The list is the shortest that
//      loses nothing; where every length loses some (a month busy on every
//      day), the one found that loses fewest, and a last line "+N" counts
//      what it leaves off, also in their days' "+N".
// A month whose events all fit in equal rows at EventTextSize, each on one
// line, keeps the page it always had.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calendar/engine/day_events.h"
#include "calendar/engine/pdf_event_lines.h"
#include "pdf/pdfwriter.h"

// The size of the event lines' letters at first and at the smallest, in
// points; their baselines stand a point more apart than that.
inline constexpr int EventTextSize = 7;
inline constexpr int SmallestEventSize = 6;

// The lowest a week row is made, and a row without a day of the month.
inline constexpr int MinRowHeight = 48;
inline constexpr int MinEmptyRowHeight = 24;

// Where the month's event lines may go, in the page's points.
struct TFitRoom {
  int GridTop = 100;
  int RowHeight = 82;    // every row's height while the events fit in it
  int LineWidth = 96;    // the room of an event line in a cell, and in the foot list
  int EventDrop = 29;    // from a cell's top to its first event line's baseline
  int EventFoot = 3;     // from a cell's bottom up to its last event line's baseline
  int LabelledFoot = 18;  // the same in a cell with a week label
  int LastBaseline = 597;  // the lowest baseline the foot list may have
};

// A day cell of the grid, counted row by row: its date as the grid shows
// it (empty outside the month), its events, and whether it has a week
// label at its foot.
struct TFitCell {
  std::string Date;
  std::vector<TDayEvent> Events;
  bool Labelled = false;
};

struct TCellFit {
  std::vector<TEventLine> Lines;  // the last one "+N" when Moved or Lost is not 0
  std::size_t Moved = 0;          // the day's events listed at the foot instead
  std::size_t Lost = 0;           // the day's events not on the page at all
};

struct TMonthFit {
  int TextSize = EventTextSize;
  int LineStep = EventTextSize + 1;
  std::array<int, 7> RowEdges{};  // the six rows' tops, then the grid's foot
  std::array<TCellFit, 42> Cells;
  // The foot list, column by column, left to right; a column's first
  // baseline is FootBaseline.
  std::vector<std::vector<TEventLine>> FootColumns;
  int FootBaseline = 0;
};

// The text of a line that stands for Count events left out of a cell or
// the foot list: "+3", the same in every language.
std::string LeftOutText(std::size_t Count);

// Fits Cells (42 of them) into Room, measuring with the writer's Helvetica
// and Helvetica-Bold (and the embedded fonts of titles they cannot draw).
// The writer's font and code page are as they were afterwards.
TMonthFit FitMonth(TPrintPDF& Writer, const std::array<TFitCell, 42>& Cells, const TFitRoom& Room);
