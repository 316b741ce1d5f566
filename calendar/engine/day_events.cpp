/*
 * Finds the days each event covers and builds a day's list from them. One helper turns an event
 * into a first and last day, both inclusive; the class keeps these ranges beside the events for
 * repeated lookups, while the check over the printed months works them out afresh and stops at the
 * first match.
 */
#include "calendar/engine/day_events.h"

#include <algorithm>
#include <iterator>

namespace {

using std::chrono::sys_days;

sys_days DateOf(const TEventTime& Time) {
  return std::chrono::year{Time.Year} / std::chrono::month{static_cast<unsigned>(Time.Month)} /
         std::chrono::day{static_cast<unsigned>(Time.Day)};
}

struct TDays {
  sys_days First;
  sys_days Last;
};

TDays DaysCovered(const TEventOccurrence& Event) {
  const sys_days First = DateOf(Event.Start);
  sys_days Last = DateOf(Event.End);
  const bool EndsAtMidnight = Event.End.Hour == 0 && Event.End.Minute == 0 && Event.End.Second == 0;
  // A timed event from 22:00 on the 14th to 00:00 on the 15th covers the 14th alone. One that
  // starts and ends at the same midnight fails the last test and keeps its day.
  if (!Event.AllDay && EndsAtMidnight && Event.End > Event.Start) Last -= std::chrono::days{1};
  // An end before the start falls back to the start's day, so the range is never empty.
  return {First, Last < First ? First : Last};
}

// "09:05", written without snprintf, which cost more than the rest of a day's list.
std::string StartText(const TEventTime& Start) {
  // Both fields are padded to two digits, so comparing the texts orders them by time, as the sort
  // below relies on: "09:05" comes before "10:00".
  const auto Digit = [](int Value) { return static_cast<char>('0' + Value % 10); };
  return {Digit(Start.Hour / 10), Digit(Start.Hour), ':', Digit(Start.Minute / 10), Digit(Start.Minute)};
}

}  // namespace

std::vector<TDayEvent> EventsOfDay(const TEventList& Events, std::chrono::year_month_day Day) {
  return TEventDays(Events).Of(Day);
}

// The list is held by reference and matched to its ranges by index, so it must outlive this object
// and stay unchanged.
TEventDays::TEventDays(const TEventList& Events) : FEvents(Events) {
  FCovered.reserve(Events.size());
  for (const TEventOccurrence& Event : Events) {
    const TDays Covered = DaysCovered(Event);
    FCovered.push_back({Covered.First, Covered.Last});
  }
}

std::vector<TDayEvent> TEventDays::Of(std::chrono::year_month_day Day) const {
  const sys_days Date{Day};
  std::vector<TDayEvent> WholeDays, Timed;
  for (std::size_t Index = 0; Index < FEvents.size(); ++Index) {
    const TEventOccurrence& Event = FEvents[Index];
    const TCovered& Covered = FCovered[Index];
    if (Date < Covered.First || Date > Covered.Last) continue;
    // A timed event on its later days gets no time and joins the all-day ones.
    if (Event.AllDay || Date != Covered.First)
      WholeDays.push_back({"", Event.Title});
    else
      Timed.push_back({StartText(Event.Start), Event.Title});
  }
  // By start, should Events come in another order.
  std::stable_sort(Timed.begin(), Timed.end(),
                   [](const TDayEvent& A, const TDayEvent& B) { return A.Time < B.Time; });
  WholeDays.insert(WholeDays.end(), std::make_move_iterator(Timed.begin()), std::make_move_iterator(Timed.end()));
  return WholeDays;
}

std::string DayEventText(const TDayEvent& Event) {
  return Event.Time.empty() ? Event.Title : Event.Time + " " + Event.Title;
}

bool HasEventsOnPrintedDays(const CalendarRequest& Request, const CalendarOptions& Options) {
  // The first month not printed: one month from December 2024 gives January 2025, so To is
  // 2025-01-01 and itself excluded.
  const CalendarRequest After = MonthAfter(Request, MonthCount(Options));
  const sys_days From = std::chrono::year{Request.Year} / std::chrono::month{static_cast<unsigned>(Request.Month + 1)} /
                        std::chrono::day{1};
  const sys_days To = std::chrono::year{After.Year} / std::chrono::month{static_cast<unsigned>(After.Month + 1)} /
                      std::chrono::day{1};
  for (const TEventOccurrence& Event : Options.Events) {
    const TDays Covered = DaysCovered(Event);
    // Overlap is enough: an event begun before From counts if it reaches that day.
    if (Covered.First < To && Covered.Last >= From) return true;
  }
  return false;
}
