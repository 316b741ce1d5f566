#include "calendar/events/local_time.h"

#include <algorithm>
#include <chrono>

namespace {

// Time's wall clock counted as if it were UTC.
std::int64_t WallClockSeconds(const icaltimetype& Time) {
  using namespace std::chrono;
  const sys_days Day = year{Time.year} / month{static_cast<unsigned>(Time.month)} / day{static_cast<unsigned>(Time.day)};
  return std::int64_t{Day.time_since_epoch().count()} * 86400 + Time.hour * 3600 + Time.minute * 60 + Time.second;
}

// Zone's offset from UTC, in seconds, at Instant.
int OffsetAt(icaltimezone* Zone, std::int64_t Instant) {
  icaltimetype Utc = UtcTimeOf(Instant);
  int IsDaylight = 0;
  return icaltimezone_get_utc_offset_of_utc_time(Zone, &Utc, &IsDaylight);
}

}  // namespace

icaltimetype UtcTimeOf(std::int64_t Instant) {
  using namespace std::chrono;
  const sys_seconds At{seconds{Instant}};
  const sys_days Day = floor<days>(At);
  const year_month_day Date{Day};
  const hh_mm_ss<seconds> Clock{At - Day};
  icaltimetype Utc = icaltime_null_time();
  Utc.year = int(Date.year());
  Utc.month = int(unsigned(Date.month()));
  Utc.day = int(unsigned(Date.day()));
  Utc.hour = static_cast<int>(Clock.hours().count());
  Utc.minute = static_cast<int>(Clock.minutes().count());
  Utc.second = static_cast<int>(Clock.seconds().count());
  Utc.zone = icaltimezone_get_utc_timezone();
  return Utc;
}

std::int64_t InstantOfLocalTime(const icaltimetype& Time, icaltimezone* Zone) {
  const std::int64_t Wall = WallClockSeconds(Time);
  if (Zone == nullptr || Zone == icaltimezone_get_utc_timezone()) return Wall;
  // The offsets a day before and a day after: no zone changes its clock
  // twice within two days.
  const int Before = OffsetAt(Zone, Wall - 86400);
  const int After = OffsetAt(Zone, Wall + 86400);
  const std::int64_t WithBefore = Wall - Before;
  if (Before == After) return WithBefore;
  const std::int64_t WithAfter = Wall - After;
  const bool BeforeHolds = OffsetAt(Zone, WithBefore) == Before;
  const bool AfterHolds = OffsetAt(Zone, WithAfter) == After;
  // Shown twice: the earlier. Skipped (neither holds): the offset before.
  if (BeforeHolds && AfterHolds) return std::min(WithBefore, WithAfter);
  return AfterHolds && !BeforeHolds ? WithAfter : WithBefore;
}
