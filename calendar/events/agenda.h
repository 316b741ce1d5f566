#pragma once
// dayloom-cli's agenda: the occurrences a calendar would show, one line
// each, "START<TAB>END<TAB>TITLE". All day: the first and the last day
// covered, "YYYY-MM-DD"; timed: "YYYY-MM-DD HH:MM" in the display zone,
// END being START for an event that lasts no time.

#include <string>

#include "calendar/events/occurrence.h"

std::string AgendaLine(const TEventOccurrence& Occurrence);

// Every line, each ending in "\n", in the order of ComesBefore.
std::string AgendaText(TEventList Events);
