#pragma once
// A local time read as an instant the way RFC 5545 reads it (3.3.5): a
// time that the clocks skip (02:30 on the day they go forward an hour)
// takes the offset from before the change, so it is shown at 03:30; a
// time that they show twice (01:30 on the day they go back) is the first
// of the two. libical's own conversion takes the offset after the gap and
// the second of the two, so the reader asks libical only for the offset
// at given instants, which is never ambiguous.

#include <cstdint>

#include <libical/ical.h>

// The instant, in seconds since 1970 in UTC, of Time's wall clock in Zone.
std::int64_t InstantOfLocalTime(const icaltimetype& Time, icaltimezone* Zone);

// The UTC time of Instant (seconds since 1970).
icaltimetype UtcTimeOf(std::int64_t Instant);
