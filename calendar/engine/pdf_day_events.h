#pragma once
// Draws the event lines pdf_month_fit.h decided on: a day's under its
// number, and the foot list's under the grid.

#include <vector>

#include "calendar/engine/pdf_event_lines.h"
#include "pdf/pdfwriter.h"

// Where a run of event lines goes, in the page's points.
struct TEventLinesPlace {
  int X = 0;              // where each line starts
  int FirstBaseline = 0;  // the first line's baseline
  int Size = 7;           // the letters' size
  int Step = 8;           // from one baseline to the next
};

// Draws Lines from Place down: each line's Bold in Helvetica-Bold, then
// its Text, read as UTF-8, in Helvetica, each its own text, so that a
// right-to-left title runs right to left after the time. The writer's font
// and code page are as they were afterwards. Nothing is drawn for no
// lines.
void DrawEventLines(TPrintPDF& Writer, const std::vector<TEventLine>& Lines, const TEventLinesPlace& Place);
