#include "calendar/events/ical_occurrences.h"

#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <string_view>
#include <vector>

#include "calendar/events/distant_events.h"
#include "calendar/events/ical_zones.h"
#include "calendar/events/title_text.h"

namespace {

using TInstant = std::int64_t;  // seconds since 1970 in UTC
using std::chrono::sys_days;

// A rule that gives more steps than this before the window ends is cut
// short: a calendar is outside input, and FREQ=SECONDLY with a COUNT of a
// billion would otherwise run for hours. A daily rule from 1900 to 2100
// takes 73,000.
constexpr long MaxStepsPerRule = 100'000;

// The properties an event's place in time depends on: one that libical
// could not read makes the event unusable.
constexpr std::string_view TimingProperties[] = {"DTSTART", "DTEND",  "DURATION",     "RRULE",
                                                 "RDATE",   "EXDATE", "RECURRENCE-ID"};

struct TComponentFree {
  void operator()(icalcomponent* Component) const { icalcomponent_free(Component); }
};
struct TIteratorFree {
  void operator()(icalrecur_iterator* Iterator) const { icalrecur_iterator_free(Iterator); }
};
using TIterator = std::unique_ptr<icalrecur_iterator, TIteratorFree>;

// An event's length: whole days on the wall clock (RFC 5545's nominal
// part of a DURATION) and then exact seconds. All-day events use the days.
struct TLength {
  int Days = 0;
  std::int64_t Seconds = 0;
};

// One instance of an event: its start, and for an RDATE period its own end.
struct TSpan {
  icaltimetype Start;
  std::optional<icaltimetype> End;
};

// What one VEVENT says about its place in time.
struct TEvent {
  icalcomponent* Component = nullptr;
  icalcomponent* Calendar = nullptr;  // the VCALENDAR around it, for its VTIMEZONEs; may be none
  std::string Uid;
  std::string Title;
  icaltimetype Start{};
  TLength Length;
  bool Cancelled = false;
  std::optional<icaltimetype> RecurrenceId;
};

sys_days DayOf(const icaltimetype& Time) {
  return std::chrono::year{Time.year} / std::chrono::month{static_cast<unsigned>(Time.month)} /
         std::chrono::day{static_cast<unsigned>(Time.day)};
}

TEventTime EventTimeOf(sys_days Day) {
  const std::chrono::year_month_day Date{Day};
  return {int(Date.year()), int(unsigned(Date.month())), int(unsigned(Date.day())), 0, 0, 0};
}

icaltimetype IcalTimeOf(const TEventTime& Time) {
  icaltimetype Result = icaltime_null_time();
  Result.year = Time.Year;
  Result.month = Time.Month;
  Result.day = Time.Day;
  Result.hour = Time.Hour;
  Result.minute = Time.Minute;
  Result.second = Time.Second;
  return Result;
}

// One calendar text being read: the display zone, the window in it, and
// what has been said already.
class TReading {
 public:
  // Shortcuts: whether rules with COUNT skip whole periods (SkipWholePeriods).
  TReading(const std::string& DisplayZone, const TEventWindow& Window, const TEventWarningSink& Warn, bool Shortcuts)
      : FDisplay(BuiltinZone(DisplayZone)), FWarn(Warn), FShortcuts(Shortcuts) {
    if (FDisplay == nullptr) FDisplay = icaltimezone_get_utc_timezone();
    FFrom = InstantOf(IcalTimeOf(Window.From));
    FTo = InstantOf(IcalTimeOf(Window.To));
    FFromDay = DayOf(IcalTimeOf(Window.From));
    FToDay = DayOf(IcalTimeOf(Window.To));
  }

  // A floating time is the display zone's wall clock.
  TInstant InstantOf(const icaltimetype& Time) const {
    return icaltime_as_timet_with_zone(Time, Time.zone != nullptr ? Time.zone : FDisplay);
  }

  TEventTime Local(TInstant Instant) const {
    const icaltimetype Time = icaltime_from_timet_with_zone(static_cast<time_t>(Instant), 0, FDisplay);
    return {Time.year, Time.month, Time.day, Time.hour, Time.minute, Time.second};
  }

  icaltimezone* Display() const { return FDisplay; }
  TInstant From() const { return FFrom; }
  TInstant To() const { return FTo; }
  sys_days FromDay() const { return FFromDay; }
  sys_days ToDay() const { return FToDay; }
  bool Shortcuts() const { return FShortcuts; }

  void Warn(const std::string& Warning) const {
    if (FWarn) FWarn(Warning);
  }

  // Warns once for each TZID that names no zone.
  void UnknownZone(const std::string& Tzid) {
    if (FUnknownZones.insert(Tzid).second)
      Warn("unknown time zone \"" + CleanTitle(Tzid) + "\": its times are taken as the display zone's");
  }

  TEventList Occurrences;

 private:
  icaltimezone* FDisplay;
  const TEventWarningSink& FWarn;
  bool FShortcuts;
  TInstant FFrom = 0, FTo = 0;
  sys_days FFromDay, FToDay;
  std::set<std::string> FUnknownZones;
};

// Time with the zone of Property's TZID, when it has one and Time is
// neither UTC nor a date.
icaltimetype WithZone(icaltimetype Time, icalproperty* Property, icalcomponent* Calendar, TReading& Reading) {
  if (Time.is_date || Time.zone != nullptr) return Time;
  bool Unknown = false;
  if (icaltimezone* Zone = ZoneOfTzid(Property, Calendar, Unknown)) {
    Time.zone = Zone;
  } else if (Unknown) {
    icalparameter* Tzid = icalproperty_get_first_parameter(Property, ICAL_TZID_PARAMETER);
    Reading.UnknownZone(icalparameter_get_tzid(Tzid));
  }
  return Time;
}

std::string EventName(const TEvent& Event) {
  std::string Name = Event.Title.empty() ? "an event without a title" : "the event \"" + Event.Title + "\"";
  if (!Event.Uid.empty()) Name += " (UID " + CleanTitle(Event.Uid) + ")";
  return Name;
}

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

// Why Component cannot be placed in time, or "" when it can.
std::string BrokenReason(icalcomponent* Component) {
  for (icalproperty* Error = icalcomponent_get_first_property(Component, ICAL_XLICERROR_PROPERTY); Error != nullptr;
       Error = icalcomponent_get_next_property(Component, ICAL_XLICERROR_PROPERTY)) {
    const std::string_view Text = icalproperty_get_xlicerror(Error) != nullptr ? icalproperty_get_xlicerror(Error) : "";
    for (const std::string_view Name : TimingProperties)
      if (Text.find(std::string(Name) + " property") != std::string_view::npos)
        return "its " + std::string(Name) + " cannot be read";
  }
  if (icalcomponent_get_first_property(Component, ICAL_DTSTART_PROPERTY) == nullptr) return "it has no DTSTART";
  for (icalproperty* Rrule = icalcomponent_get_first_property(Component, ICAL_RRULE_PROPERTY); Rrule != nullptr;
       Rrule = icalcomponent_get_next_property(Component, ICAL_RRULE_PROPERTY))
    if (IsUnboundedSearch(icalproperty_get_rrule(Rrule)))
      return "its RRULE repeats more often than daily with BY parts, which are not expanded";
  return "";
}

// The length of an event from Start to its DTEND End, else of its DURATION.
TLength LengthOf(const icaltimetype& Start, const std::optional<icaltimetype>& End,
                 const std::optional<icaldurationtype>& Duration, const TReading& Reading) {
  TLength Length;
  if (End) {
    if (Start.is_date && End->is_date)
      Length.Days = static_cast<int>((DayOf(*End) - DayOf(Start)).count());
    else
      Length.Seconds = Reading.InstantOf(*End) - Reading.InstantOf(Start);
  } else if (Duration && !Duration->is_neg) {
    Length.Days = static_cast<int>(Duration->weeks * 7 + Duration->days);
    Length.Seconds = std::int64_t{Duration->hours} * 3600 + Duration->minutes * 60 + Duration->seconds;
  }
  Length.Days = std::max(Length.Days, 0);
  Length.Seconds = std::max<std::int64_t>(Length.Seconds, 0);
  // An all-day event covers at least its own day.
  if (Start.is_date && Length.Days == 0) Length.Days = 1;
  return Length;
}

TLength LengthOf(const TEvent& Event, TReading& Reading) {
  std::optional<icaltimetype> EndTime;
  std::optional<icaldurationtype> Duration;
  if (icalproperty* End = icalcomponent_get_first_property(Event.Component, ICAL_DTEND_PROPERTY))
    EndTime = WithZone(icalproperty_get_dtend(End), End, Event.Calendar, Reading);
  else if (icalproperty* Value = icalcomponent_get_first_property(Event.Component, ICAL_DURATION_PROPERTY))
    Duration = icalproperty_get_duration(Value);
  return LengthOf(Event.Start, EndTime, Duration, Reading);
}

// The event Component describes, or nothing (with a warning) when it is broken.
std::optional<TEvent> ReadEvent(icalcomponent* Component, icalcomponent* Calendar, TReading& Reading) {
  TEvent Event;
  Event.Component = Component;
  Event.Calendar = Calendar;
  const char* Uid = icalcomponent_get_uid(Component);
  Event.Uid = Uid != nullptr ? Uid : "";
  const char* Summary = icalcomponent_get_summary(Component);
  Event.Title = CleanTitle(Summary != nullptr ? Summary : "");
  if (const std::string Reason = BrokenReason(Component); !Reason.empty()) {
    Reading.Warn("skipped " + EventName(Event) + ": " + Reason);
    return std::nullopt;
  }
  icalproperty* Start = icalcomponent_get_first_property(Component, ICAL_DTSTART_PROPERTY);
  Event.Start = WithZone(icalproperty_get_dtstart(Start), Start, Calendar, Reading);
  if (icaltime_is_null_time(Event.Start) || !icaltime_is_valid_time(Event.Start)) {
    Reading.Warn("skipped " + EventName(Event) + ": its DTSTART cannot be read");
    return std::nullopt;
  }
  Event.Length = LengthOf(Event, Reading);
  Event.Cancelled = icalcomponent_get_status(Component) == ICAL_STATUS_CANCELLED;
  if (icalproperty* Id = icalcomponent_get_first_property(Component, ICAL_RECURRENCEID_PROPERTY))
    Event.RecurrenceId = WithZone(icalproperty_get_recurrenceid(Id), Id, Calendar, Reading);
  return Event;
}

// Whether Instance is the one that Id (an EXDATE or a RECURRENCE-ID) names:
// the same instant, or the same day when either is a date.
bool IsInstance(const icaltimetype& Instance, const icaltimetype& Id, const TReading& Reading) {
  if (Instance.is_date || Id.is_date) return DayOf(Instance) == DayOf(Id);
  return Reading.InstantOf(Instance) == Reading.InstantOf(Id);
}

// The instance's end for an event of Length starting at Start.
TInstant EndInstant(icaltimetype Start, const TLength& Length, const TReading& Reading) {
  if (Length.Days != 0) icaltime_adjust(&Start, Length.Days, 0, 0, 0);
  return Reading.InstantOf(Start) + Length.Seconds;
}

// The occurrence of Event that Span begins, when it overlaps the window.
std::optional<TEventOccurrence> OccurrenceOf(const TSpan& Span, const TEvent& Event, const TReading& Reading) {
  TEventOccurrence Occurrence;
  Occurrence.Title = Event.Title;
  if (Span.Start.is_date) {
    const sys_days First = DayOf(Span.Start);
    sys_days After = Span.End ? DayOf(*Span.End) : First + std::chrono::days{Event.Length.Days};
    if (After <= First) After = First + std::chrono::days{1};
    if (First >= Reading.ToDay() || After <= Reading.FromDay()) return std::nullopt;
    Occurrence.AllDay = true;
    Occurrence.Start = EventTimeOf(First);
    Occurrence.End = EventTimeOf(After - std::chrono::days{1});
  } else {
    const TInstant Start = Reading.InstantOf(Span.Start);
    const TInstant End =
        std::max(Start, Span.End ? Reading.InstantOf(*Span.End) : EndInstant(Span.Start, Event.Length, Reading));
    // An event that lasts no time belongs to the day of its start.
    const bool Overlaps = Start < Reading.To() && (End > Reading.From() || (End == Start && Start >= Reading.From()));
    if (!Overlaps) return std::nullopt;
    Occurrence.Start = Reading.Local(Start);
    Occurrence.End = Reading.Local(End);
  }
  return Occurrence;
}

void AddIfInWindow(const TSpan& Span, const TEvent& Event, TReading& Reading) {
  if (std::optional<TEventOccurrence> Occurrence = OccurrenceOf(Span, Event, Reading))
    Reading.Occurrences.push_back(std::move(*Occurrence));
}

// Whether an instance starting at Time begins after the window ends.
bool PastWindow(const icaltimetype& Time, const TReading& Reading) {
  return Time.is_date ? DayOf(Time) >= Reading.ToDay() : Reading.InstantOf(Time) >= Reading.To();
}

// Where a rule's iterator may start without missing an instance that
// reaches into the window: a little more than the event's length before it.
icaltimetype JumpTarget(const TEvent& Event, const TReading& Reading) {
  const TInstant Before = Reading.From() - (std::int64_t{Event.Length.Days} + 2) * 86400 - Event.Length.Seconds;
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
  const TIterator Counting(icalrecur_iterator_new(Unlimited, Start));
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

// The starts RRULE gives up to the window's end.
void AddRuleInstances(icalrecurrencetype Rule, const TEvent& Event, const TReading& Reading,
                      std::vector<TSpan>& Spans) {
  const icaltimetype Target = JumpTarget(Event, Reading);
  icaltimetype Start = Event.Start;
  if (Reading.Shortcuts() && icaltime_compare(Target, Start) > 0 && !SkipWholePeriods(Rule, Start, Target)) return;
  TIterator Iterator(icalrecur_iterator_new(Rule, Start));
  if (!Iterator) return;
  // Without COUNT the iterator can start near the window instead of at
  // DTSTART, which for an old daily event saves years of steps.
  if (Rule.count == 0 && icaltime_compare(Target, Start) > 0) {
    if (!icaltime_is_null_time(Rule.until) && icaltime_compare(Target, Rule.until) > 0) return;
    if (icalrecur_iterator_set_start(Iterator.get(), Target) == 0) Iterator.reset(icalrecur_iterator_new(Rule, Start));
  }
  // Instances that start before the target end before the window.
  const TInstant Earliest = Reading.InstantOf(Target);
  for (long Step = 0;; ++Step) {
    icaltimetype Next = icalrecur_iterator_next(Iterator.get());
    if (icaltime_is_null_time(Next) || PastWindow(Next, Reading)) return;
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

std::vector<icaltimetype> ExcludedStarts(const TEvent& Event, TReading& Reading) {
  std::vector<icaltimetype> Excluded;
  for (icalproperty* Exdate = icalcomponent_get_first_property(Event.Component, ICAL_EXDATE_PROPERTY);
       Exdate != nullptr; Exdate = icalcomponent_get_next_property(Event.Component, ICAL_EXDATE_PROPERTY))
    Excluded.push_back(WithZone(icalproperty_get_exdate(Exdate), Exdate, Event.Calendar, Reading));
  return Excluded;
}

// The instances of a series (or of a single event) that reach the window,
// less those its EXDATEs and the overrides Moved take away, each once.
void AddSeries(const TEvent& Event, const std::vector<icaltimetype>& Moved, TReading& Reading) {
  std::vector<TSpan> Spans;
  bool HasRule = false;
  for (icalproperty* Rrule = icalcomponent_get_first_property(Event.Component, ICAL_RRULE_PROPERTY); Rrule != nullptr;
       Rrule = icalcomponent_get_next_property(Event.Component, ICAL_RRULE_PROPERTY)) {
    HasRule = true;
    AddRuleInstances(icalproperty_get_rrule(Rrule), Event, Reading, Spans);
  }
  if (!HasRule) Spans.push_back({Event.Start, std::nullopt});
  AddDateListInstances(Event, Reading, Spans);

  std::vector<icaltimetype> Removed = ExcludedStarts(Event, Reading);
  Removed.insert(Removed.end(), Moved.begin(), Moved.end());
  std::set<TInstant> Seen;
  for (const TSpan& Span : Spans) {
    const bool Gone = std::any_of(Removed.begin(), Removed.end(),
                                  [&](const icaltimetype& Id) { return IsInstance(Span.Start, Id, Reading); });
    if (Gone || !Seen.insert(Reading.InstantOf(Span.Start)).second) continue;
    AddIfInWindow(Span, Event, Reading);
  }
}

// The VEVENTs of Root with the VCALENDAR each sits in: a calendar, several
// calendars one after the other, or a lone event.
std::vector<std::pair<icalcomponent*, icalcomponent*>> EventComponents(icalcomponent* Root) {
  std::vector<std::pair<icalcomponent*, icalcomponent*>> Events;
  const auto AddFrom = [&Events](icalcomponent* Calendar) {
    for (icalcomponent* Event = icalcomponent_get_first_component(Calendar, ICAL_VEVENT_COMPONENT); Event != nullptr;
         Event = icalcomponent_get_next_component(Calendar, ICAL_VEVENT_COMPONENT))
      Events.emplace_back(Event, Calendar);
  };
  switch (icalcomponent_isa(Root)) {
    case ICAL_VEVENT_COMPONENT:
      Events.emplace_back(Root, nullptr);
      break;
    case ICAL_VCALENDAR_COMPONENT:
      AddFrom(Root);
      break;
    default:
      for (icalcomponent* Calendar = icalcomponent_get_first_component(Root, ICAL_VCALENDAR_COMPONENT);
           Calendar != nullptr; Calendar = icalcomponent_get_next_component(Root, ICAL_VCALENDAR_COMPONENT))
        AddFrom(Calendar);
  }
  return Events;
}

bool IsCalendarData(icalcomponent* Root) {
  if (Root == nullptr) return false;
  const icalcomponent_kind Kind = icalcomponent_isa(Root);
  if (Kind == ICAL_VCALENDAR_COMPONENT || Kind == ICAL_VEVENT_COMPONENT) return true;
  return Kind == ICAL_XROOT_COMPONENT && icalcomponent_get_first_component(Root, ICAL_VCALENDAR_COMPONENT) != nullptr;
}

// The occurrences of the events in Root, a calendar's text as libical
// read it.
TEventList OccurrencesOf(icalcomponent* Root, TReading& Reading) {
  std::vector<TEvent> Events;
  for (const auto& [Component, Calendar] : EventComponents(Root))
    if (std::optional<TEvent> Event = ReadEvent(Component, Calendar, Reading)) Events.push_back(std::move(*Event));

  // An override (a RECURRENCE-ID) takes its instance's place in the
  // series of its UID, whether it moves it or cancels it.
  std::map<std::string, std::vector<icaltimetype>> Overridden;
  for (const TEvent& Event : Events)
    if (Event.RecurrenceId && !Event.Uid.empty()) Overridden[Event.Uid].push_back(*Event.RecurrenceId);

  static const std::vector<icaltimetype> None;
  for (const TEvent& Event : Events) {
    if (Event.Cancelled) continue;
    if (Event.RecurrenceId) {
      AddIfInWindow({Event.Start, std::nullopt}, Event, Reading);
      continue;
    }
    const auto Found = Event.Uid.empty() ? Overridden.end() : Overridden.find(Event.Uid);
    AddSeries(Event, Found != Overridden.end() ? Found->second : None, Reading);
  }
  return std::move(Reading.Occurrences);
}

// The VCALENDARs of Root, in the order of the text.
std::vector<icalcomponent*> CalendarsOf(icalcomponent* Root) {
  if (icalcomponent_isa(Root) == ICAL_VCALENDAR_COMPONENT) return {Root};
  std::vector<icalcomponent*> Calendars;
  for (icalcomponent* Calendar = icalcomponent_get_first_component(Root, ICAL_VCALENDAR_COMPONENT); Calendar != nullptr;
       Calendar = icalcomponent_get_next_component(Root, ICAL_VCALENDAR_COMPONENT))
    Calendars.push_back(Calendar);
  return Calendars;
}

// The zones that the TZIDs of left-out events name in their calendars,
// each looked up once.
class TTzidZones {
 public:
  // Tzid's zone in Calendar, or nullptr when it names none.
  icaltimezone* Find(std::string_view Tzid, icalcomponent* Calendar) {
    const auto Key = std::make_pair(Calendar, std::string(Tzid));
    const auto Found = FZones.find(Key);
    if (Found != FZones.end()) return Found->second;
    icalproperty* Property = icalproperty_new(ICAL_DTSTART_PROPERTY);
    icalproperty_add_parameter(Property, icalparameter_new_tzid(Key.second.c_str()));
    bool Unknown = false;
    icaltimezone* Zone = ZoneOfTzid(Property, Calendar, Unknown);
    icalproperty_free(Property);
    return FZones[Key] = Zone;
  }

 private:
  std::map<std::pair<icalcomponent*, std::string>, icaltimezone*> FZones;
};

// The time Written stands for, as libical reads and the reader places it;
// nothing when its TZID names no zone.
std::optional<icaltimetype> TimeOf(const TWrittenTime& Written, icalcomponent* Calendar, TTzidZones& Zones) {
  icaltimetype Time = IcalTimeOf(Written.Time);
  Time.is_date = Written.IsDate ? 1 : 0;
  if (Written.IsUtc) {
    Time.zone = icaltimezone_get_utc_timezone();
  } else if (!Written.Tzid.empty()) {
    Time.zone = Zones.Find(Written.Tzid, Calendar);
    if (Time.zone == nullptr) return std::nullopt;
  }
  return Time;
}

// Whether a left-out event, had libical read it, would have said nothing
// (its times valid, its TZIDs known) and shown nothing: the same checks
// as for an event that is read.
bool ShowsNothing(const TDistantEvent& Left, icalcomponent* Calendar, TTzidZones& Zones, const TReading& Reading) {
  TEvent Event;
  const std::optional<icaltimetype> Start = TimeOf(Left.Start, Calendar, Zones);
  if (!Start || icaltime_is_null_time(*Start) || !icaltime_is_valid_time(*Start)) return false;
  Event.Start = *Start;
  std::optional<icaltimetype> End;
  if (Left.End && !(End = TimeOf(*Left.End, Calendar, Zones))) return false;
  std::optional<icaldurationtype> Duration;
  if (Left.Duration) {
    Duration = icaldurationtype_null_duration();
    Duration->weeks = static_cast<unsigned>(Left.Duration->Weeks);
    Duration->days = static_cast<unsigned>(Left.Duration->Days);
    Duration->hours = static_cast<unsigned>(Left.Duration->Hours);
    Duration->minutes = static_cast<unsigned>(Left.Duration->Minutes);
    Duration->seconds = static_cast<unsigned>(Left.Duration->Seconds);
  }
  Event.Length = LengthOf(Event.Start, End, Duration, Reading);
  return !OccurrenceOf({Event.Start, std::nullopt}, Event, Reading);
}

bool AllShowNothing(const std::vector<TDistantEvent>& LeftOut, icalcomponent* Root, const TReading& Reading) {
  const std::vector<icalcomponent*> Calendars = CalendarsOf(Root);
  TTzidZones Zones;
  return std::all_of(LeftOut.begin(), LeftOut.end(), [&](const TDistantEvent& Left) {
    return Left.Calendar < Calendars.size() && ShowsNothing(Left, Calendars[Left.Calendar], Zones, Reading);
  });
}

using TRoot = std::unique_ptr<icalcomponent, TComponentFree>;

}  // namespace

TEventList OccurrencesInText(const std::string& Text, const std::string& DisplayZone, const TEventWindow& Window,
                             const TEventWarningSink& Warn) {
  const TNarrowedText Narrowed = WithoutDistantEvents(Text, Window);
  if (!Narrowed.LeftOut.empty()) {
    const TRoot Root(icalparser_parse_string(Narrowed.Text.c_str()));
    if (IsCalendarData(Root.get())) {
      TReading Reading(DisplayZone, Window, Warn, true);
      if (AllShowNothing(Narrowed.LeftOut, Root.get(), Reading)) return OccurrencesOf(Root.get(), Reading);
    }
  }
  const TRoot Root(icalparser_parse_string(Text.c_str()));
  if (!IsCalendarData(Root.get())) throw ENoCalendarData();
  TReading Reading(DisplayZone, Window, Warn, true);
  return OccurrencesOf(Root.get(), Reading);
}

TEventList OccurrencesTheLongWay(const std::string& Text, const std::string& DisplayZone, const TEventWindow& Window,
                                 const TEventWarningSink& Warn) {
  const TRoot Root(icalparser_parse_string(Text.c_str()));
  if (!IsCalendarData(Root.get())) throw ENoCalendarData();
  TReading Reading(DisplayZone, Window, Warn, false);
  return OccurrencesOf(Root.get(), Reading);
}
