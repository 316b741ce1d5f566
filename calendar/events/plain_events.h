#pragma once
// Single events read without libical's parser. Most of a calendar is
// plain single events, and parsing them is most of the cost of reading
// it; one that is written so that its reading is certain is read here,
// and placed by the same code as every other event (PlainEventOf,
// event_timing.cpp).
//
// Certain means: every line is one of UID, SUMMARY, STATUS, the plain
// forms of DTSTART, DTEND and DURATION (written_times.h), or a property
// the reader ignores (DTSTAMP, SEQUENCE, CREATED, LAST-MODIFIED,
// DESCRIPTION, LOCATION, CLASS, TRANSP, X- other than X-LIC-), names in
// upper case; no parameter but LANGUAGE (and those of the times); no
// control character; UID, SUMMARY and STATUS once at most, unfolded, their
// escapes only \\ \; \, \n and \N; STATUS one of its three values; one
// DTSTART, and a DTEND or a DURATION at most; no nested component, and no
// other line mentioning an event's timing (timing_names.h). Any other
// event is left to libical.

#include <optional>
#include <string>
#include <string_view>

#include "calendar/events/written_times.h"

struct TPlainEvent {
  std::string Uid;      // as libical gives the values: unescaped
  std::string Summary;  // before the reader cleans it (title_text.h)
  TWrittenTime Start;
  std::optional<TWrittenTime> End;
  std::optional<icaldurationtype> Duration;
  bool Cancelled = false;
};

// What Piece, one VEVENT from its BEGIN line to the end of its END line
// as calendar_pieces.h cuts it, says, when it is plain. Its TZIDs point
// into Piece.
std::optional<TPlainEvent> PlainEvent(std::string_view Piece);
