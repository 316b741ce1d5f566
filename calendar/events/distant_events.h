#pragma once
// Single events far from the printed days, found in a calendar's text
// before libical reads it, when the text cannot be cut at its events
// (calendar_pieces.h: a text that can be cut passes over such events as
// it reads its pieces, with LiesFarOutside). Reading is most of the cost
// of a large calendar, and in a calendar of years most events lie
// outside the months printed. A VEVENT written in plain form, without
// recurrence and without nested components, whose times lie days away
// from the window, is left out of the text libical parses; its times are
// read with the readers of written_times.h and kept, so that the reader
// checks with the code that places every other event that it would have
// shown nothing and said nothing (OccurrencesInText).
//
// Only what is certain to read the same in libical is left out: from the
// first line that is not plain (a control character, an empty line, a
// BEGIN or END not in upper case, components out of order, text outside
// a VCALENDAR) the text is kept as it is, back to the start of that
// VCALENDAR, and so is everything after a NUL, which libical never reads.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <libical/ical.h>

#include "calendar/events/event_sources.h"
#include "calendar/events/written_times.h"

// What a left-out VEVENT says about its place in time.
struct TDistantEvent {
  std::size_t Calendar = 0;  // its VCALENDAR, counted from 0 in the text
  TWrittenTime Start;
  std::optional<TWrittenTime> End;
  std::optional<icaldurationtype> Duration;  // P2W, P1D, PT1H30M, P1DT12H ...
};

struct TNarrowedText {
  std::string Text;                    // the text without them; "" when none is left out
  std::vector<TDistantEvent> LeftOut;  // in the order of the text
};

// Whether Event's wall-clock times lie more than two days outside Window
// (more than any two zones are apart).
bool LiesFarOutside(const TDistantEvent& Event, const TEventWindow& Window);

// Text without the plain single VEVENTs whose wall-clock times lie more
// than two days outside Window (more than any two zones are apart). The
// TZIDs in LeftOut point into Text.
TNarrowedText WithoutDistantEvents(std::string_view Text, const TEventWindow& Window);
