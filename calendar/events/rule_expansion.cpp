// Expanding an event's RRULE and RDATE into the starts of its instances,
// up to the window's end. libical steps through a rule; two shortcuts
// keep an old series quick: without COUNT the iterator starts near the
// window, and with COUNT a rule that repeats every few days or months
// skips the whole periods before the window by counting their instances.
// A plain yearly rule is listed without the iterator.
// A rule is cut short after MaxStepsPerRule steps.

#include <algorithm>
#include <memory>
#include <tuple>

#include "calendar/events/ical_reading.h"
#include "calendar/events/wall_clock_rule.h"

namespace {

using std::chrono::sys_days;

// A rule that gives more steps than this before the window ends is cut
// short: a calendar is outside input, and FREQ=SECONDLY with a COUNT of a
// billion would otherwise run for hours. A daily rule from 1900 to 2100
// takes 73,000.
constexpr long MaxStepsPerRule = 100'000;

struct TIteratorFree {
  void operator()(icalrecur_iterator* Iterator) const { icalrecur_iterator_free(Iterator); }
};
using TIterator = std::unique_ptr<icalrecur_iterator, TIteratorFree>;

// Whether an instance starting at Time begins after the window ends, even
// moved by the series' overrides.
bool PastWindow(const icaltimetype& Time, const TEvent& Event, const TReading& Reading) {
  const std::chrono::days ReachDays{(Event.Reach + 86399) / 86400};
  return Time.is_date ? DayOf(Time) - ReachDays >= Reading.ToDay()
                      : Reading.InstantOf(Time) - Event.Reach >= Reading.To();
}

// Where a rule's iterator may start without missing an instance that
// reaches into the window: a little more than the event's length before it.
icaltimetype JumpTarget(const TEvent& Event, const TReading& Reading) {
  const TInstant Before =
      Reading.From() - (std::int64_t{Event.Length.Days} + 2) * 86400 - Event.Length.Seconds - Event.Reach;
  const icaltimezone* Zone = Event.Start.zone != nullptr ? Event.Start.zone : Reading.Display();
  icaltimetype Target = icaltime_from_timet_with_zone(static_cast<time_t>(Before), Event.Start.is_date,
                                                      const_cast<icaltimezone*>(Zone));
  Target.zone = Event.Start.zone;
  return Target;
}

// Whether A's wall clock is before B's, whatever their zones.
bool WallClockBefore(const icaltimetype& A, const icaltimetype& B) {
  return std::tie(A.year, A.month, A.day, A.hour, A.minute, A.second) <
         std::tie(B.year, B.month, B.day, B.hour, B.minute, B.second);
}

// How the instances of a rule repeat on the wall clock, each period
// holding as many: every Days days (daily without BY parts, daily on plain
// weekdays, weekly at most on plain weekdays) or every Months months, once
// in each (monthly on a day before the 29th, or on the first to fourth or
// last to fourth weekday of its kind). Neither for any other rule.
struct TRepeat {
  int Days = 0;
  int Months = 0;
  // For Months: the day of the month, else the weekday and its place.
  int MonthDay = 0;
  int Weekday = 0;
  int Place = 0;
};

TRepeat RepeatOf(const icalrecurrencetype& Rule, const icaltimetype& Start) {
  if (Rule.rscale != nullptr || !icaltime_is_null_time(Rule.until) || Rule.interval < 1) return {};
  for (const short* Parts : {Rule.by_second, Rule.by_minute, Rule.by_hour, Rule.by_year_day, Rule.by_week_no,
                             Rule.by_month, Rule.by_set_pos})
    if (Parts[0] != ICAL_RECURRENCE_ARRAY_MAX) return {};
  const auto Count = [](const short* Parts, std::size_t Size) {
    return static_cast<std::size_t>(std::find(Parts, Parts + Size, ICAL_RECURRENCE_ARRAY_MAX) - Parts);
  };
  const std::size_t Weekdays = Count(Rule.by_day, ICAL_BY_DAY_SIZE);
  const std::size_t MonthDays = Count(Rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
  const bool AnyPlace = std::any_of(Rule.by_day, Rule.by_day + Weekdays,
                                    [](short Day) { return icalrecurrencetype_day_position(Day) != 0; });
  switch (Rule.freq) {
    case ICAL_WEEKLY_RECURRENCE:
      if (MonthDays == 0 && !AnyPlace) return {7 * Rule.interval};
      return {};
    case ICAL_DAILY_RECURRENCE:
      if (MonthDays != 0 || AnyPlace || (Weekdays != 0 && Rule.interval != 1)) return {};
      return {Weekdays == 0 ? Rule.interval : 7};
    case ICAL_MONTHLY_RECURRENCE: {
      TRepeat Repeat{0, Rule.interval};
      if (Weekdays == 0 && MonthDays == 0) {
        Repeat.MonthDay = Start.day;
      } else if (Weekdays == 0 && MonthDays == 1) {
        Repeat.MonthDay = Rule.by_month_day[0];
      } else if (Weekdays == 1 && MonthDays == 0) {
        Repeat.Weekday = icalrecurrencetype_day_day_of_week(Rule.by_day[0]);
        Repeat.Place = icalrecurrencetype_day_position(Rule.by_day[0]);
        if (Repeat.Place == 0 || Repeat.Place < -4 || Repeat.Place > 4) return {};
        return Repeat;
      }
      if (Repeat.MonthDay < 1 || Repeat.MonthDay > 28) return {};
      return Repeat;
    }
    default:
      return {};
  }
}

// Where the period of Repeat from Begin ends: for months, at the start of
// a month.
icaltimetype PeriodEnd(icaltimetype Begin, const TRepeat& Repeat) {
  if (Repeat.Days != 0) {
    icaltime_adjust(&Begin, Repeat.Days, 0, 0, 0);
    return Begin;
  }
  Begin.month += Repeat.Months;
  Begin.day = 1;
  Begin.hour = Begin.minute = Begin.second = 0;
  return icaltime_normalize(Begin);
}

// The instance of a monthly Repeat in the month Months months after
// Regular's, at Regular's time of day.
icaltimetype MonthsOn(icaltimetype Regular, const TRepeat& Repeat, long Months) {
  using namespace std::chrono;
  const long Month = Regular.year * 12L + (Regular.month - 1) + Months;
  const year_month In{year{static_cast<int>(Month / 12)}, month{static_cast<unsigned>(Month % 12 + 1)}};
  sys_days Day;
  if (Repeat.MonthDay != 0) {
    Day = In / day{static_cast<unsigned>(Repeat.MonthDay)};
  } else {
    const weekday Kind{static_cast<unsigned>(Repeat.Weekday - 1)};  // libical counts from Sunday as 1
    Day = Repeat.Place > 0 ? sys_days{In / Kind[static_cast<unsigned>(Repeat.Place)]}
                           : sys_days{In / Kind[last]} + days{7 * (Repeat.Place + 1)};
  }
  const year_month_day Date{Day};
  Regular.year = int(Date.year());
  Regular.month = int(unsigned(Date.month()));
  Regular.day = int(unsigned(Date.day()));
  return Regular;
}

// With COUNT, libical's iterator cannot start near the window. For a rule
// whose instances repeat every few days or months the instances before
// Target can be counted instead of stepped through: those of the first
// period from DTSTART (which need not fit the rule), then the same number
// in each whole period from the first instance after it. Start becomes an
// instance whole periods on, before Target, and COUNT drops by the
// instances before it. False when none is left.
bool SkipWholePeriods(icalrecurrencetype& Rule, icaltimetype& Start, const icaltimetype& Target) {
  const TRepeat Repeat = RepeatOf(Rule, Start);
  if (Rule.count <= 0 || (Repeat.Days == 0 && Repeat.Months == 0)) return true;
  icalrecurrencetype Unlimited = Rule;
  Unlimited.count = 0;
  const TIterator Counting(WallClockIterator(Unlimited, Start));
  if (!Counting) return true;
  // Counts the instances from Next on in the period from Begin; Next
  // becomes the first after it.
  icaltimetype Next = icalrecur_iterator_next(Counting.get());
  const auto CountInPeriodFrom = [&](const icaltimetype& Begin) {
    const icaltimetype End = PeriodEnd(Begin, Repeat);
    long Count = 0;
    for (; !icaltime_is_null_time(Next) && WallClockBefore(Next, End); Next = icalrecur_iterator_next(Counting.get()))
      ++Count;
    return Count;
  };
  const long InFirst = CountInPeriodFrom(Start);
  const icaltimetype Regular = Next;
  const long PerPeriod = CountInPeriodFrom(Regular);
  if (icaltime_is_null_time(Regular) || PerPeriod == 0) return true;
  // Whole days or months short of Target, so that the new start stays
  // before it whatever the times of day and the clock changes.
  const long Periods =
      Repeat.Days != 0
          ? ((DayOf(Target) - DayOf(Regular)).count() - 2) / Repeat.Days
          : ((Target.year - Regular.year) * 12L + (Target.month - Regular.month) - 2) / Repeat.Months;
  if (Periods <= 0) return true;
  const long Skipped = InFirst + Periods * PerPeriod;
  if (Skipped >= Rule.count) return false;
  Rule.count -= static_cast<int>(Skipped);
  if (Repeat.Days != 0) {
    Start = Regular;
    icaltime_adjust(&Start, static_cast<int>(Periods * Repeat.Days), 0, 0, 0);
  } else {
    Start = MonthsOn(Regular, Repeat, Periods * Repeat.Months);
  }
  Start.zone = Target.zone;
  return true;
}

// A yearly rule without BY parts, COUNT or UNTIL gives DTSTART's month,
// day and time of day every INTERVAL years. Those from about Target on
// are listed here rather than by libical's iterator, whose setting up
// costs more than the few instances it gives: in a calendar of birthdays
// it was most of the reading. Not for 29 February, which the rule skips
// in the years without one.
bool AddPlainYearlyInstances(const icalrecurrencetype& Rule, const TEvent& Event, const icaltimetype& Target,
                             const TReading& Reading, std::vector<TSpan>& Spans) {
  if (Rule.freq != ICAL_YEARLY_RECURRENCE || Rule.rscale != nullptr || Rule.count != 0 ||
      !icaltime_is_null_time(Rule.until) || Rule.interval < 1 || Rule.interval > 1000)
    return false;
  for (const short* Parts : {Rule.by_second, Rule.by_minute, Rule.by_hour, Rule.by_day, Rule.by_month_day,
                             Rule.by_year_day, Rule.by_week_no, Rule.by_month, Rule.by_set_pos})
    if (Parts[0] != ICAL_RECURRENCE_ARRAY_MAX) return false;
  const icaltimetype& Start = Event.Start;
  if ((Start.month == 2 && Start.day == 29) || Start.year < 1 || Start.year > 9999 || Target.year > 9999) return false;
  const TInstant Earliest = Reading.InstantOf(Target);
  int Year = std::max(Start.year, Target.year - 1);
  Year += (Rule.interval - (Year - Start.year) % Rule.interval) % Rule.interval;
  for (;; Year += Rule.interval) {
    icaltimetype Next = Start;
    Next.year = Year;
    if (PastWindow(Next, Event, Reading)) return true;
    if (Reading.InstantOf(Next) >= Earliest) Spans.push_back({Next, std::nullopt});
  }
}

}  // namespace

// libical looks for the next instance of a rule second by second (or
// minute, or hour) until its filters match: a rule more often than daily
// whose BY parts never match ("FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30")
// keeps it busy for minutes in one call. Such rules are not expanded.
bool IsUnboundedSearch(const icalrecurrencetype& Rule) {
  if (Rule.freq > ICAL_HOURLY_RECURRENCE || Rule.freq == ICAL_NO_RECURRENCE) return false;
  for (const short* Parts : {Rule.by_second, Rule.by_minute, Rule.by_hour, Rule.by_day, Rule.by_month_day,
                             Rule.by_year_day, Rule.by_week_no, Rule.by_month, Rule.by_set_pos})
    if (Parts[0] != ICAL_RECURRENCE_ARRAY_MAX) return true;
  return false;
}

namespace {

// Whether the rule's first instance is Start itself, on the wall clock.
bool RuleBeginsAt(const icalrecurrencetype& Rule, const icaltimetype& Start) {
  const TIterator Iterator(icalrecur_iterator_new(Rule, Start));
  if (!Iterator) return false;
  const icaltimetype First = icalrecur_iterator_next(Iterator.get());
  return !icaltime_is_null_time(First) && !WallClockBefore(First, Start) && !WallClockBefore(Start, First);
}

}  // namespace

// The starts RRULE gives up to the window's end. DTSTART is the series'
// first instance whether or not it fits the rule (RFC 5545 3.8.5.3), and
// the caller lists it; COUNT counts it either way.
void AddRuleInstances(const icalrecurrencetype& Written, const TEvent& Event, const TReading& Reading,
                      std::vector<TSpan>& Spans) {
  icalrecurrencetype Rule = Written;
  if (Rule.count > 0 && !RuleBeginsAt(Rule, Event.Start) && --Rule.count == 0) return;
  const icaltimetype Target = JumpTarget(Event, Reading);
  icaltimetype Start = Event.Start;
  if (Reading.Shortcuts() && icaltime_compare(Target, Start) > 0 && !SkipWholePeriods(Rule, Start, Target)) return;
  // Without COUNT the iterator can start near the window instead of at
  // DTSTART, which for an old daily event saves years of steps.
  const bool Near = Rule.count == 0 && icaltime_compare(Target, Start) > 0;
  if (Near && !icaltime_is_null_time(Rule.until) && icaltime_compare(Target, Rule.until) > 0) return;
  if (Near && Reading.Shortcuts() && AddPlainYearlyInstances(Rule, Event, Target, Reading, Spans)) return;
  TIterator Iterator(Near ? WallClockIteratorNear(Rule, Start, Target) : WallClockIterator(Rule, Start));
  if (!Iterator) return;
  // Instances that start before the target end before the window.
  const TInstant Earliest = Reading.InstantOf(Target);
  for (long Step = 0;; ++Step) {
    icaltimetype Next = icalrecur_iterator_next(Iterator.get());
    if (icaltime_is_null_time(Next) || PastWindow(Next, Event, Reading)) return;
    if (Step == MaxStepsPerRule) {
      Reading.Warn("stopped the rule of " + EventName(Event) + " after " + std::to_string(MaxStepsPerRule) +
                   " occurrences");
      return;
    }
    Next.zone = Event.Start.zone;
    if (Reading.InstantOf(Next) >= Earliest) Spans.push_back({Next, std::nullopt});
  }
}

void AddDateListInstances(const TEvent& Event, TReading& Reading, std::vector<TSpan>& Spans) {
  for (icalproperty* Rdate = icalcomponent_get_first_property(Event.Component, ICAL_RDATE_PROPERTY); Rdate != nullptr;
       Rdate = icalcomponent_get_next_property(Event.Component, ICAL_RDATE_PROPERTY)) {
    const icaldatetimeperiodtype Value = icalproperty_get_rdate(Rdate);
    if (!icaltime_is_null_time(Value.time)) {
      Spans.push_back({WithZone(Value.time, Rdate, Event.Calendar, Reading), std::nullopt});
    } else if (!icaltime_is_null_time(Value.period.start)) {
      const icaltimetype Start = WithZone(Value.period.start, Rdate, Event.Calendar, Reading);
      icaltimetype End = Value.period.end;
      if (icaltime_is_null_time(End)) {
        End = Start;
        icaltime_adjust(&End, 0, 0, 0, icaldurationtype_as_int(Value.period.duration));
      }
      Spans.push_back({Start, WithZone(End, Rdate, Event.Calendar, Reading)});
    }
  }
}

