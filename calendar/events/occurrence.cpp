/*
 * Orders two occurrences by a tuple built from each, where the first differing field decides.
 */
#include "calendar/events/occurrence.h"

#include <tuple>

bool ComesBefore(const TEventOccurrence& A, const TEventOccurrence& B) {
  // On one day an all-day event (NotAllDay false) comes first.
  const auto Key = [](const TEventOccurrence& Event) {
    const TEventTime& S = Event.Start;
    const bool NotAllDay = !Event.AllDay;
    // The spelled-out type holds Title by reference, not as a copy; End is not compared, so
    // occurrences differing only there tie.
    return std::tuple<int, int, int, bool, int, int, int, const std::string&>(S.Year, S.Month, S.Day, NotAllDay, S.Hour,
                                                                             S.Minute, S.Second, Event.Title);
  };
  return Key(A) < Key(B);
}
