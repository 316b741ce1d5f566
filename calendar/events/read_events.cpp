// The reader's two services: every source read, then made into
// occurrences, before the first occurrence is handed out.

#include <algorithm>

#include "calendar/events/ical_occurrences.h"
#include "calendar/events/ical_zones.h"
#include "calendar/events/reader.h"
#include "calendar/events/source_text.h"

bool IsKnownTimeZoneInReader(const std::string& Name) { return BuiltinZone(Name) != nullptr; }

TEventList ReadEventsInReader(const TEventQuery& Query, const TWarningSink& Warn) {
  TEventList Events;
  for (const std::string& Source : Query.Sources) {
    const std::string Name = SourceName(Source);
    const TWarningSink SourceWarn = [&Name, &Warn](const std::string& Warning) {
      if (Warn) Warn(Name + ": " + Warning);
    };
    try {
      TEventList Found = OccurrencesInText(SourceText(Source), Query.TimeZone, Query.Window, SourceWarn);
      Events.insert(Events.end(), std::make_move_iterator(Found.begin()), std::make_move_iterator(Found.end()));
    } catch (const ECalendarTextError& Error) {
      throw EEventSourceError(Name + ": " + Error.what());
    }
  }
  std::stable_sort(Events.begin(), Events.end(), ComesBefore);
  return Events;
}
