#pragma once
// A day's events as the lines the PDF page draws them in: an event's
// start in Helvetica-Bold, then its title in Helvetica, wrapped to the
// room of its cell at spaces and, inside a word wider than a line, between
// characters.

#include <string>
#include <vector>

#include "calendar/engine/day_events.h"
#include "pdf/pdfwriter.h"

// One drawn line: Bold first (an event's start, or a date), then Text,
// which starts Indent points right of the line's start.
struct TEventLine {
  std::string Bold;
  std::string Text;
  int Indent = 0;
  friend bool operator==(const TEventLine&, const TEventLine&) = default;
};

// How far a title's further lines stand in from its first line's start,
// so that each event's lines read as one.
inline constexpr int WrapIndent = 4;

// Text as lines of at most Width points each (FirstWidth for the first)
// as the writer draws them now (TPrintPDF::TextWidth): Text itself when
// it fits; otherwise broken at spaces (a run of spaces ends a line and is
// not drawn), and a word wider than a line is broken between characters,
// with at least one character on a line. A first line narrower than the
// others is left empty rather than break a word that fits the others.
// Empty for an empty text.
std::vector<std::string> WrappedLines(const TPrintPDF& Writer, const std::string& Text, double FirstWidth,
                                      double Width);

// The lines of Event in a column Width points wide at the writer's size,
// the writer's code page UTF-8: one when it fits, as the page always drew
// it (the title after the start and a space, at a whole point), otherwise
// its title wrapped, the lines after the first at WrapIndent. The writer's
// face is as it was afterwards.
std::vector<TEventLine> EventLines(TPrintPDF& Writer, const TDayEvent& Event, int Width);

// The fewest lines EventLines can give Event, found without laying it
// out: every line holds at most Width points of a plain-ASCII title's
// words (whose widths add up), so it takes at least their width over
// Width; any other title, one line at least.
std::size_t FewestEventLines(TPrintPDF& Writer, const TDayEvent& Event, int Width);
