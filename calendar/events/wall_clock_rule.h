#pragma once
// libical's recurrence iterator run on the wall clock of an event's zone.
// Given a zone, the iterator moves an instance that falls in a gap to
// after it, and keeps the instances of the next day there too, so a
// series whose DTSTART is in a gap stays an hour late for good. On the
// bare wall clock it steps as RFC 5545 says (the local time kept on every
// day), and the reader reads each local time as local_time.h does.

#include <libical/ical.h>

// An iterator of Rule from Start's wall clock; its instances are floating.
// A UNTIL in UTC is made the wall clock of Start's zone. nullptr when
// libical refuses the rule.
icalrecur_iterator* WallClockIterator(icalrecurrencetype Rule, icaltimetype Start);

// An iterator of Rule (without COUNT) from Start, moved on to about Target,
// a time in Start's zone after Start, without changing the instances it
// gives from there: a rule more often than daily starts again at the last
// of Start plus whole intervals before Target, as libical's own jump
// starts at Target itself and so shifts every later instance.
icalrecur_iterator* WallClockIteratorNear(const icalrecurrencetype& Rule, const icaltimetype& Start,
                                          const icaltimetype& Target);
