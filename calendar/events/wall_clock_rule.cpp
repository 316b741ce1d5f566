/*
 * Drops the zones from a series' start and its UNTIL, so that libical steps through bare local
 * times. WallClockIteratorNear adds a start close to a later time: whole steps for hourly and
 * finer rules, libical's own jump for the rest.
 */
#include "calendar/events/wall_clock_rule.h"

#include <cstdint>

#include "calendar/events/local_time.h"

namespace {

icaltimetype Floating(icaltimetype Time) {
  Time.zone = nullptr;
  return Time;
}

// The length of one interval of a rule more often than daily, in seconds; 0 for others.
std::int64_t SubDailyStep(const icalrecurrencetype& Rule) {
  switch (Rule.freq) {
    case ICAL_HOURLY_RECURRENCE:
      return std::int64_t{Rule.interval} * 3600;
    case ICAL_MINUTELY_RECURRENCE:
      return std::int64_t{Rule.interval} * 60;
    case ICAL_SECONDLY_RECURRENCE:
      return Rule.interval;
    default:
      return 0;
  }
}

}  // namespace

icalrecur_iterator* WallClockIterator(icalrecurrencetype Rule, icaltimetype Start) {
  // UNTIL is converted before its zone is dropped, or a UTC hour would be compared with local
  // ones.
  if (Start.zone != nullptr && !icaltime_is_null_time(Rule.until) && !Rule.until.is_date && Rule.until.zone != nullptr)
    Rule.until = Floating(icaltime_convert_to_zone(Rule.until, const_cast<icaltimezone*>(Start.zone)));
  return icalrecur_iterator_new(Rule, Floating(Start));
}

icalrecur_iterator* WallClockIteratorNear(const icalrecurrencetype& Rule, const icaltimetype& Start,
                                          const icaltimetype& Target) {
  if (const std::int64_t Step = SubDailyStep(Rule); Step > 0) {
    // Whole intervals on the wall clock, as the iterator counts them.
    const std::int64_t Apart = InstantOfLocalTime(Target, nullptr) - InstantOfLocalTime(Start, nullptr);
    // With an interval of 5 hours, Step is 18000: 100000 seconds apart skip 90000, added below as
    // 1 day and 3600 seconds.
    const std::int64_t Skipped = Apart > 0 ? Apart / Step * Step : 0;
    icaltimetype Aligned = Start;
    icaltime_adjust(&Aligned, static_cast<int>(Skipped / 86400), 0, 0, static_cast<int>(Skipped % 86400));
    return WallClockIterator(Rule, Aligned);
  }
  icalrecur_iterator* Iterator = WallClockIterator(Rule, Start);
  // When libical refuses the jump, a new iterator from Start takes over, so instances well before
  // Target may come first.
  if (Iterator != nullptr && icalrecur_iterator_set_start(Iterator, Floating(Target)) == 0) {
    icalrecur_iterator_free(Iterator);
    Iterator = WallClockIterator(Rule, Start);
  }
  return Iterator;
}
