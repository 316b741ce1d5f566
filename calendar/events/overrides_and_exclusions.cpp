// What takes instances out of a series or puts others in their place:
// EXDATE, an override (a VEVENT with the series' UID and a RECURRENCE-ID,
// for one instance or, with RANGE=THISANDFUTURE, for it and every later
// one) and STATUS:CANCELLED. Each instance is listed once.

#include <algorithm>
#include <limits>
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
  if (Event.Component == nullptr) return Excluded;
  for (icalproperty* Exdate = icalcomponent_get_first_property(Event.Component, ICAL_EXDATE_PROPERTY);
       Exdate != nullptr; Exdate = icalcomponent_get_next_property(Event.Component, ICAL_EXDATE_PROPERTY))
    Excluded.push_back(WithZone(icalproperty_get_exdate(Exdate), Exdate, Event.Calendar, Reading));
  return Excluded;
}

// How far an override with RANGE=THISANDFUTURE may move the rest of its
// series, in seconds. The rule is expanded that much further on either
// side of the window, so a move by centuries (damage, not a person's
// change) would step a rule through all of them; such an override moves
// its own instance alone.
constexpr std::int64_t MaxSeriesShift = std::int64_t{366} * 86400;

// How far Override moves its instance, in seconds.
std::int64_t ShiftOf(const TEvent& Override, const TReading& Reading) {
  return Reading.InstantOf(Override.Start) - Reading.InstantOf(*Override.RecurrenceId);
}

// Start moved by Shift seconds on its own wall clock (whole days for a date).
icaltimetype Shifted(icaltimetype Start, std::int64_t Shift) {
  if (Start.is_date)
    icaltime_adjust(&Start, static_cast<int>(Shift / 86400), 0, 0, 0);
  else
    icaltime_adjust(&Start, 0, 0, 0, static_cast<int>(Shift));
  return Start;
}

// The instances of a series (or of a single event) that reach the window,
// less those its EXDATEs and its Overrides take away, each once. An
// override with RANGE=THISANDFUTURE also gives each later instance its
// shift and its properties (title, length, cancellation); the latest
// such override before an instance is the one that applies.
void AddSeries(const TEvent& Written, const std::vector<const TEvent*>& Overrides, TReading& Reading) {
  // A plain event read without libical (no RRULE, RDATE or EXDATE) with no
  // override has its DTSTART alone, as the steps below would find.
  if (Written.Component == nullptr && Overrides.empty()) {
    AddIfInWindow({Written.Start, std::nullopt}, Written, Reading);
    return;
  }
  std::vector<const TEvent*> Future;
  TEvent Event = Written;
  for (const TEvent* Override : Overrides) {
    if (!Override->ThisAndFuture) continue;
    const std::int64_t Shift = ShiftOf(*Override, Reading);
    const std::int64_t Distance = Shift < 0 ? -Shift : Shift;
    if (Distance > MaxSeriesShift) {
      Reading.Warn("moved only the instance that " + EventName(*Override) +
                   " names: it would move every later one by more than a year");
      continue;
    }
    Future.push_back(Override);
    Event.Reach = std::max(Event.Reach, Distance);
  }
  std::sort(Future.begin(), Future.end(), [&Reading](const TEvent* A, const TEvent* B) {
    return Reading.InstantOf(*A->RecurrenceId) < Reading.InstantOf(*B->RecurrenceId);
  });

  std::vector<TSpan> Spans;
  // A plain event read without libical has no RRULE, RDATE or EXDATE.
  if (Event.Component != nullptr)
    for (icalproperty* Rrule = icalcomponent_get_first_property(Event.Component, ICAL_RRULE_PROPERTY);
         Rrule != nullptr; Rrule = icalcomponent_get_next_property(Event.Component, ICAL_RRULE_PROPERTY))
      AddRuleInstances(icalproperty_get_rrule(Rrule), Event, Reading, Spans);
  // DTSTART is the first instance, on the rule's days or not.
  Spans.insert(Spans.begin(), {Event.Start, std::nullopt});
  if (Event.Component != nullptr) AddDateListInstances(Event, Reading, Spans);

  std::vector<icaltimetype> Removed = ExcludedStarts(Event, Reading);
  for (const TEvent* Override : Overrides) Removed.push_back(*Override->RecurrenceId);
  std::set<TInstant> Seen;
  for (const TSpan& Span : Spans) {
    const bool Gone = std::any_of(Removed.begin(), Removed.end(),
                                  [&](const icaltimetype& Id) { return IsInstance(Span.Start, Id, Reading); });
    const TInstant Start = Reading.InstantOf(Span.Start);
    if (Gone || !Seen.insert(Start).second) continue;
    const auto Later = std::find_if(Future.rbegin(), Future.rend(), [&](const TEvent* Override) {
      return Reading.InstantOf(*Override->RecurrenceId) < Start;
    });
    if (Later == Future.rend()) {
      AddIfInWindow(Span, Event, Reading);
    } else if (!(*Later)->Cancelled) {
      const std::int64_t Shift = ShiftOf(**Later, Reading);
      AddIfInWindow({Shifted(Span.Start, Shift), Span.End ? std::optional(Shifted(*Span.End, Shift)) : std::nullopt},
                    **Later, Reading);
    }
  }
}

// Whether override A wins over B for the same instance: the higher
// SEQUENCE, then the later DTSTAMP, as a scheduling program decides.
bool Outranks(const TEvent& A, const TEvent& B) {
  if (A.Sequence != B.Sequence) return A.Sequence > B.Sequence;
  return icaltime_compare(A.Stamp, B.Stamp) > 0;
}

}  // namespace

void TOverrides::Consider(const TEvent& Event, const TReading& Reading) {
  if (!Event.RecurrenceId || Event.Uid.empty()) return;
  const TEvent*& Winner = FWinners[{Event.Uid, Reading.InstantOf(*Event.RecurrenceId)}];
  if (Winner == nullptr || Outranks(Event, *Winner)) Winner = &Event;
}

bool TOverrides::HasOverrides(const std::string& Uid) const {
  const auto First = FWinners.lower_bound({Uid, std::numeric_limits<TInstant>::min()});
  return First != FWinners.end() && First->first.first == Uid;
}

void TOverrides::AddOccurrences(const TEvent& Event, TReading& Reading) {
  if (!FSettled) {
    for (const auto& [Key, Winner] : FWinners) FByUid[Key.first].push_back(Winner);
    FSettled = true;
  }
  if (Event.Cancelled) return;
  if (Event.RecurrenceId) {
    bool Lost = false;
    if (!Event.Uid.empty()) {
      const auto Found = FWinners.find({Event.Uid, Reading.InstantOf(*Event.RecurrenceId)});
      Lost = Found != FWinners.end() && Found->second != &Event;
    }
    if (!Lost) AddIfInWindow({Event.Start, std::nullopt}, Event, Reading);
    return;
  }
  static const std::vector<const TEvent*> None;
  const auto Found = Event.Uid.empty() ? FByUid.end() : FByUid.find(Event.Uid);
  AddSeries(Event, Found != FByUid.end() ? Found->second : None, Reading);
}

TEventList OccurrencesOf(const std::vector<TEvent>& Events, TReading& Reading) {
  TOverrides Overrides;
  for (const TEvent& Event : Events) Overrides.Consider(Event, Reading);
  for (const TEvent& Event : Events) Overrides.AddOccurrences(Event, Reading);
  return std::move(Reading.Occurrences);
}
