#pragma once
// The properties an event's place in time depends on. The events the
// reader places without libical's parser keep every line that so much as
// mentions one, in any case, for libical to read, apart from the plain
// DTSTART, DTEND and DURATION they read themselves: libical's complaint
// about a line it cannot read quotes the line, and the reader looks for
// these names in the complaints (event_timing.cpp).

#include <string_view>

// Whether Line holds DTSTART, DTEND, DURATION, RRULE, RDATE, EXDATE,
// EXRULE or RECURRENCE-ID anywhere, in any case.
bool MentionsTiming(std::string_view Line);
