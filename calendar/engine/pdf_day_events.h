#pragma once
// The events in a day's cell of the PDF page: one small line each under
// the day's number, in the order and with the texts of day_events.h. A
// line wider than the cell is cut with an ellipsis; when the events are
// more than the cell has lines for, the last line says how many are left.

#include <cstddef>
#include <string>
#include <vector>

#include "calendar/engine/day_events.h"
#include "pdf/pdfwriter.h"

// Where a cell's event lines go, in the page's points.
struct TEventLinesPlace {
  int X = 0;              // where each line starts
  int FirstBaseline = 0;  // the first line's baseline
  int LastBaseline = 0;   // the lowest baseline a line may have
  int Width = 0;          // the room each line has
};

// The size of the event lines' letters and the distance between their
// baselines, in points.
inline constexpr int EventTextSize = 7;
inline constexpr int EventLineStep = 8;

// How many lines fit in Place.
int EventLineCount(const TEventLinesPlace& Place);

// The events a cell with room for LineCount lines shows, and how many it
// leaves out: all of them while they fit; otherwise the first
// LineCount - 1, the last line then saying "+N more" for the N others.
struct TCellEvents {
  std::vector<TDayEvent> Shown;
  std::size_t More = 0;
};
TCellEvents EventsOfCell(const std::vector<TDayEvent>& Events, int LineCount);

// The last line of a cell that leaves More events out: "+3 more".
std::string MoreEventsText(std::size_t More);

// Text, in UTF-8, as it fits into Width points when the writer draws it
// now (TPrintPDF::TextWidth): whole when it fits, otherwise its longest
// start, cut between characters, that fits with "…" after it.
std::string TextCutToWidth(const TPrintPDF& Writer, const std::string& Text, double Width);

// Draws the lines of Events in Place at EventTextSize, their titles read
// as UTF-8 and drawn in Helvetica; a timed event's start before its title
// in Helvetica-Bold, each its own text, so that a right-to-left title runs
// right to left after the time. The writer's font and code page are as
// they were afterwards. Nothing is drawn for a day without events.
void DrawDayEvents(TPrintPDF& Writer, const std::vector<TDayEvent>& Events, const TEventLinesPlace& Place);
