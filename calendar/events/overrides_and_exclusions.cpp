// What takes instances out of a series or puts others in their place:
// EXDATE, an override (a VEVENT with the series' UID and a RECURRENCE-ID)
// and STATUS:CANCELLED. Each instance is listed once.

#include <algorithm>
#include <map>

#include "calendar/events/ical_reading.h"

namespace {

// Whether Instance is the one that Id (an EXDATE or a RECURRENCE-ID) names:
// the same instant, or the same day when either is a date.
bool IsInstance(const icaltimetype& Instance, const icaltimetype& Id, const TReading& Reading) {
  if (Instance.is_date || Id.is_date) return DayOf(Instance) == DayOf(Id);
  return Reading.InstantOf(Instance) == Reading.InstantOf(Id);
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

}  // namespace

TEventList OccurrencesOf(const std::vector<TEvent>& Events, TReading& Reading) {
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

