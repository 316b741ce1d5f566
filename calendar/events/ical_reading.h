#pragma once
// What the reader's libical files share while they read one calendar
// text: the display zone and window (TReading), what one VEVENT says
// about its place in time (TEvent), and the steps from an instance to an
// occurrence in the window. The jobs themselves:
//   calendar_components.cpp       the VEVENTs of a calendar, and the way in
//   event_timing.cpp              one event's DTSTART, DTEND and DURATION
//   rule_expansion.cpp            RRULE and RDATE, with the rule shortcuts
//   overrides_and_exclusions.cpp  EXDATE, RECURRENCE-ID and cancelled events

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <libical/ical.h>

#include "calendar/events/distant_events.h"
#include "calendar/events/event_sources.h"
#include "calendar/events/local_time.h"

using TInstant = std::int64_t;  // seconds since 1970 in UTC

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
  icalcomponent* Component = nullptr;  // nullptr for a plain event read without libical
  icalcomponent* Calendar = nullptr;  // the VCALENDAR around it, for its VTIMEZONEs; may be none
  std::string Uid;
  std::string Title;
  icaltimetype Start{};
  TLength Length;
  bool Cancelled = false;
  // For an override: the instance it replaces, whether it replaces every
  // later one too (RANGE=THISANDFUTURE), and what decides between two
  // overrides of one instance.
  std::optional<icaltimetype> RecurrenceId;
  bool ThisAndFuture = false;
  int Sequence = 0;
  icaltimetype Stamp{};
  // How far an override moves the instances of the series, at most, in
  // seconds: rule expansion looks that much further on either side.
  std::int64_t Reach = 0;
};

std::chrono::sys_days DayOf(const icaltimetype& Time);
TEventTime EventTimeOf(std::chrono::sys_days Day);
icaltimetype IcalTimeOf(const TEventTime& Time);

// One calendar text being read: the display zone, the window in it, what
// has been said already, and the occurrences found so far.
class TReading {
 public:
  // Shortcuts: whether rules with COUNT skip whole periods (SkipWholePeriods),
  // and plain events are read without libical's parser (plain_events.h).
  TReading(const std::string& DisplayZone, const TEventWindow& Window, const TWarningSink& Warn, bool Shortcuts);

  // A floating time is the display zone's wall clock.
  TInstant InstantOf(const icaltimetype& Time) const {
    return InstantOfLocalTime(Time, Time.zone != nullptr ? const_cast<icaltimezone*>(Time.zone) : FDisplay);
  }
  TEventTime Local(TInstant Instant) const;

  icaltimezone* Display() const { return FDisplay; }
  const TEventWindow& Window() const { return FWindow; }
  TInstant From() const { return FFrom; }
  TInstant To() const { return FTo; }
  std::chrono::sys_days FromDay() const { return FFromDay; }
  std::chrono::sys_days ToDay() const { return FToDay; }
  bool Shortcuts() const { return FShortcuts; }

  void Warn(const std::string& Warning) const {
    if (FHeld != nullptr)
      FHeld->push_back(Warning);
    else if (FWarn)
      FWarn(Warning);
  }
  // Keeps the warnings in Into until HoldWarnings(nullptr), so that they
  // can be said in the order of the text when events are read out of it.
  void HoldWarnings(std::vector<std::string>* Into) { FHeld = Into; }
  // Warns once for each TZID that names no zone.
  void UnknownZone(const std::string& Tzid);

  TEventList Occurrences;

 private:
  icaltimezone* FDisplay;
  TEventWindow FWindow;
  const TWarningSink& FWarn;
  std::vector<std::string>* FHeld = nullptr;
  bool FShortcuts;
  TInstant FFrom = 0, FTo = 0;
  std::chrono::sys_days FFromDay, FToDay;
  std::set<std::string> FUnknownZones;
};

// How warnings name Event: its title and UID.
std::string EventName(const TEvent& Event);

// Time with the zone of Property's TZID, when it has one and Time is
// neither UTC nor a date; an unknown TZID is warned about once.
icaltimetype WithZone(icaltimetype Time, icalproperty* Property, icalcomponent* Calendar, TReading& Reading);

// The event Component describes, or nothing (with a warning) when it is broken.
std::optional<TEvent> ReadEvent(icalcomponent* Component, icalcomponent* Calendar, TReading& Reading);

struct TPlainEvent;
// The event a plain VEVENT read without libical (plain_events.h)
// describes, as ReadEvent gives it for the same text; it has no
// Component, since it has none of the properties read from one.
std::optional<TEvent> PlainEventOf(const TPlainEvent& Plain, icalcomponent* Calendar, TReading& Reading);

// Whether a single event left out of what libical parsed, in Calendar
// (which may be nullptr), would have shown nothing and said nothing: its
// times readable, its TZIDs known, no occurrence in the window.
bool LeftOutShowsNothing(const TDistantEvent& Left, icalcomponent* Calendar, const TReading& Reading);

// The occurrence of Event that Span begins, when it overlaps the window.
std::optional<TEventOccurrence> OccurrenceOf(const TSpan& Span, const TEvent& Event, const TReading& Reading);
void AddIfInWindow(const TSpan& Span, const TEvent& Event, TReading& Reading);

// Whether a rule is one that libical would search for minutes (rule_expansion.cpp).
bool IsUnboundedSearch(const icalrecurrencetype& Rule);

// The starts that Event's RRULEs and RDATEs give, up to the window's end.
void AddRuleInstances(const icalrecurrencetype& Rule, const TEvent& Event, const TReading& Reading,
                      std::vector<TSpan>& Spans);
void AddDateListInstances(const TEvent& Event, TReading& Reading, std::vector<TSpan>& Spans);

// The overrides of a calendar's series (overrides_and_exclusions.cpp): an
// override (a RECURRENCE-ID) takes its instance's place in the series of
// its UID, whether it moves it or cancels it; of two for the same
// instance, the one that outranks the other.
class TOverrides {
 public:
  // Every override is to be considered before the first AddOccurrences;
  // it is kept by its address, and so is not to move.
  void Consider(const TEvent& Event, const TReading& Reading);
  // Whether an override considered is of the series Uid.
  bool HasOverrides(const std::string& Uid) const;
  // Event's occurrences in the window, its overrides, exclusions and
  // cancellation applied.
  void AddOccurrences(const TEvent& Event, TReading& Reading);

 private:
  std::map<std::pair<std::string, TInstant>, const TEvent*> FWinners;
  std::map<std::string, std::vector<const TEvent*>> FByUid;
  bool FSettled = false;
};

// The occurrences of Events, their overrides, exclusions and cancellations
// applied.
TEventList OccurrencesOf(const std::vector<TEvent>& Events, TReading& Reading);
