// One event's place in time: its DTSTART, DTEND or DURATION in their
// zones, whether it can be placed at all, and where an instance of it
// falls in the window. A single event left out of what libical parses
// (distant_events.h) is checked here with the same code, and a plain one
// read without it (plain_events.h) is read here by ReadEvent's rules.

#include <algorithm>
#include <string_view>
#include <vector>

#include "calendar/events/distant_events.h"
#include "calendar/events/ical_reading.h"
#include "calendar/events/ical_zones.h"
#include "calendar/events/plain_events.h"
#include "calendar/events/title_text.h"

using std::chrono::sys_days;

namespace {

// The properties an event's place in time depends on: one that libical
// could not read makes the event unusable. An RRULE that cannot be read
// leaves the event its DTSTART (UnreadableRule).
constexpr std::string_view TimingProperties[] = {"DTSTART", "DTEND", "DURATION", "RDATE", "EXDATE", "RECURRENCE-ID"};

// libical's complaint about a property it left out ends in its value.
constexpr std::string_view LeftOutMark = "Removing entire property:";

// The errors libical noted in Component.
std::vector<std::string_view> ErrorsOf(icalcomponent* Component) {
  std::vector<std::string_view> Errors;
  for (icalproperty* Error = icalcomponent_get_first_property(Component, ICAL_XLICERROR_PROPERTY); Error != nullptr;
       Error = icalcomponent_get_next_property(Component, ICAL_XLICERROR_PROPERTY))
    if (const char* Text = icalproperty_get_xlicerror(Error)) Errors.emplace_back(Text);
  return Errors;
}

// The RRULE line that libical could not read and left out of Component,
// as it was written ("RRULE:FREQ=DAILY;UNTIL=soon"), or "" when none.
std::string UnreadableRule(icalcomponent* Component) {
  for (const std::string_view Error : ErrorsOf(Component)) {
    if (Error.find("RRULE property") == std::string_view::npos) continue;
    const std::size_t Mark = Error.find(LeftOutMark);
    std::string_view Value = Mark == std::string_view::npos ? "" : Error.substr(Mark + LeftOutMark.size());
    while (Value.starts_with(' ')) Value.remove_prefix(1);
    return "RRULE:" + std::string(Value);
  }
  return "";
}

// Puts Time in the zone that Tzid names (nullptr for none), unless it is a
// date or already UTC. False when Tzid names no zone: Time stays floating.
bool PlaceInZone(icaltimetype& Time, const char* Tzid, icalcomponent* Calendar) {
  if (Time.is_date || Time.zone != nullptr || Tzid == nullptr) return true;
  Time.zone = ZoneOfTzid(Tzid, Calendar);
  return Time.zone != nullptr;
}

// Whether Start can begin an event.
bool IsReadableStart(const icaltimetype& Start) { return !icaltime_is_null_time(Start) && icaltime_is_valid_time(Start); }

// Why Component cannot be placed in time, or "" when it can.
std::string BrokenReason(icalcomponent* Component) {
  for (const std::string_view Text : ErrorsOf(Component))
    for (const std::string_view Name : TimingProperties)
      if (Text.find(std::string(Name) + " property") != std::string_view::npos)
        return "its " + std::string(Name) + " cannot be read";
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
    if (Start.is_date && End->is_date) {
      Length.Days = static_cast<int>((DayOf(*End) - DayOf(Start)).count());
    } else if (Start.is_date) {
      // A day with a timed end covers every day up to the end's, and that
      // one too unless the end is at its midnight.
      const bool PastMidnight = End->hour != 0 || End->minute != 0 || End->second != 0;
      Length.Days = static_cast<int>((DayOf(*End) - DayOf(Start)).count()) + (PastMidnight ? 1 : 0);
    } else {
      Length.Seconds = Reading.InstantOf(*End) - Reading.InstantOf(Start);
    }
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

// The instance's end for an event of Length starting at Start.
TInstant EndInstant(icaltimetype Start, const TLength& Length, const TReading& Reading) {
  if (Length.Days != 0) icaltime_adjust(&Start, Length.Days, 0, 0, 0);
  return Reading.InstantOf(Start) + Length.Seconds;
}

}  // namespace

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

TReading::TReading(const std::string& DisplayZone, const TEventWindow& Window, const TWarningSink& Warn,
                   bool Shortcuts)
    : FDisplay(BuiltinZone(DisplayZone)), FWindow(Window), FWarn(Warn), FShortcuts(Shortcuts) {
  if (FDisplay == nullptr) FDisplay = icaltimezone_get_utc_timezone();
  FFrom = InstantOf(IcalTimeOf(Window.From));
  FTo = InstantOf(IcalTimeOf(Window.To));
  FFromDay = DayOf(IcalTimeOf(Window.From));
  FToDay = DayOf(IcalTimeOf(Window.To));
}

TEventTime TReading::Local(TInstant Instant) const {
  // UTC's wall clock is the instant's own, without libical's conversion.
  const icaltimetype Time = FDisplay == icaltimezone_get_utc_timezone()
                                ? UtcTimeOf(Instant)
                                : icaltime_from_timet_with_zone(static_cast<time_t>(Instant), 0, FDisplay);
  return {Time.year, Time.month, Time.day, Time.hour, Time.minute, Time.second};
}

void TReading::UnknownZone(const std::string& Tzid) {
  if (FUnknownZones.insert(Tzid).second)
    Warn("unknown time zone \"" + CleanTitle(Tzid) + "\": its times are taken as the display zone's");
}

std::string EventName(const TEvent& Event) {
  std::string Name = Event.Title.empty() ? "an event without a title" : "the event \"" + Event.Title + "\"";
  if (!Event.Uid.empty()) Name += " (UID " + CleanTitle(Event.Uid) + ")";
  return Name;
}

icaltimetype WithZone(icaltimetype Time, icalproperty* Property, icalcomponent* Calendar, TReading& Reading) {
  const char* Tzid = TzidOf(Property);
  if (!PlaceInZone(Time, Tzid, Calendar)) Reading.UnknownZone(Tzid);
  return Time;
}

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
  if (!IsReadableStart(Event.Start)) {
    Reading.Warn("skipped " + EventName(Event) + ": its DTSTART cannot be read");
    return std::nullopt;
  }
  if (const std::string Rule = UnreadableRule(Component); !Rule.empty())
    Reading.Warn("showed " + EventName(Event) + " once, at its DTSTART: its line \"" + CleanTitle(Rule) +
                 "\" cannot be read");
  Event.Length = LengthOf(Event, Reading);
  Event.Cancelled = icalcomponent_get_status(Component) == ICAL_STATUS_CANCELLED;
  if (icalproperty* Id = icalcomponent_get_first_property(Component, ICAL_RECURRENCEID_PROPERTY)) {
    Event.RecurrenceId = WithZone(icalproperty_get_recurrenceid(Id), Id, Calendar, Reading);
    icalparameter* Range = icalproperty_get_first_parameter(Id, ICAL_RANGE_PARAMETER);
    Event.ThisAndFuture = Range != nullptr && icalparameter_get_range(Range) == ICAL_RANGE_THISANDFUTURE;
    Event.Sequence = icalcomponent_get_sequence(Component);
    Event.Stamp = icalcomponent_get_dtstamp(Component);
  }
  return Event;
}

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

bool LeftOutShowsNothing(const TDistantEvent& Left, icalcomponent* Calendar, const TReading& Reading) {
  const auto Placed = [Calendar](const TWrittenTime& Written) -> std::optional<icaltimetype> {
    icaltimetype Time = Written.Time;
    const std::string Tzid(Written.Tzid);
    if (!PlaceInZone(Time, Tzid.empty() ? nullptr : Tzid.c_str(), Calendar)) return std::nullopt;
    return Time;
  };
  TEvent Event;
  const std::optional<icaltimetype> Start = Placed(Left.Start);
  if (!Start || !IsReadableStart(*Start)) return false;
  Event.Start = *Start;
  std::optional<icaltimetype> End;
  if (Left.End && !(End = Placed(*Left.End))) return false;
  Event.Length = LengthOf(Event.Start, End, Left.Duration, Reading);
  return !OccurrenceOf({Event.Start, std::nullopt}, Event, Reading);
}

std::optional<TEvent> PlainEventOf(const TPlainEvent& Plain, icalcomponent* Calendar, TReading& Reading) {
  // In ReadEvent's order, for its warnings' order.
  const auto Placed = [Calendar, &Reading](const TWrittenTime& Written) {
    icaltimetype Time = Written.Time;
    const std::string Tzid(Written.Tzid);
    if (!PlaceInZone(Time, Tzid.empty() ? nullptr : Tzid.c_str(), Calendar)) Reading.UnknownZone(Tzid);
    return Time;
  };
  TEvent Event;
  Event.Calendar = Calendar;
  Event.Uid = Plain.Uid;
  Event.Title = CleanTitle(Plain.Summary);
  Event.Start = Placed(Plain.Start);
  if (!IsReadableStart(Event.Start)) {
    Reading.Warn("skipped " + EventName(Event) + ": its DTSTART cannot be read");
    return std::nullopt;
  }
  std::optional<icaltimetype> End;
  if (Plain.End) End = Placed(*Plain.End);
  Event.Length = LengthOf(Event.Start, End, Plain.End ? std::nullopt : Plain.Duration, Reading);
  Event.Cancelled = Plain.Cancelled;
  return Event;
}
