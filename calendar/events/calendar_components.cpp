// The way into the reader's libical side: a calendar's text parsed, its
// VEVENTs found (in one VCALENDAR, in several one after the other, or a
// lone VEVENT) and read, and the single events that distant_events.h
// left out of the parse checked.

#include "calendar/events/ical_occurrences.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "calendar/events/distant_events.h"
#include "calendar/events/ical_reading.h"

namespace {

struct TComponentFree {
  void operator()(icalcomponent* Component) const { icalcomponent_free(Component); }
};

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

// The VCALENDARs of Root, in the order of the text.
std::vector<icalcomponent*> CalendarsOf(icalcomponent* Root) {
  if (icalcomponent_isa(Root) == ICAL_VCALENDAR_COMPONENT) return {Root};
  std::vector<icalcomponent*> Calendars;
  for (icalcomponent* Calendar = icalcomponent_get_first_component(Root, ICAL_VCALENDAR_COMPONENT); Calendar != nullptr;
       Calendar = icalcomponent_get_next_component(Root, ICAL_VCALENDAR_COMPONENT))
    Calendars.push_back(Calendar);
  return Calendars;
}

// The occurrences of the events in Root, a calendar's text as libical
// read it.
TEventList ReadOccurrences(icalcomponent* Root, TReading& Reading) {
  std::vector<TEvent> Events;
  for (const auto& [Component, Calendar] : EventComponents(Root))
    if (std::optional<TEvent> Event = ReadEvent(Component, Calendar, Reading)) Events.push_back(std::move(*Event));
  return OccurrencesOf(Events, Reading);
}

bool AllShowNothing(const std::vector<TDistantEvent>& LeftOut, icalcomponent* Root, const TReading& Reading) {
  const std::vector<icalcomponent*> Calendars = CalendarsOf(Root);
  return std::all_of(LeftOut.begin(), LeftOut.end(), [&](const TDistantEvent& Left) {
    return Left.Calendar < Calendars.size() && LeftOutShowsNothing(Left, Calendars[Left.Calendar], Reading);
  });
}

using TRoot = std::unique_ptr<icalcomponent, TComponentFree>;

}  // namespace

TEventList OccurrencesInText(const std::string& Text, const std::string& DisplayZone, const TEventWindow& Window,
                             const TWarningSink& Warn) {
  const TNarrowedText Narrowed = WithoutDistantEvents(Text, Window);
  if (!Narrowed.LeftOut.empty()) {
    const TRoot Root(icalparser_parse_string(Narrowed.Text.c_str()));
    if (IsCalendarData(Root.get())) {
      TReading Reading(DisplayZone, Window, Warn, true);
      if (AllShowNothing(Narrowed.LeftOut, Root.get(), Reading)) return ReadOccurrences(Root.get(), Reading);
    }
  }
  const TRoot Root(icalparser_parse_string(Text.c_str()));
  if (!IsCalendarData(Root.get())) throw ENoCalendarData();
  TReading Reading(DisplayZone, Window, Warn, true);
  return ReadOccurrences(Root.get(), Reading);
}

TEventList OccurrencesTheLongWay(const std::string& Text, const std::string& DisplayZone, const TEventWindow& Window,
                                 const TWarningSink& Warn) {
  const TRoot Root(icalparser_parse_string(Text.c_str()));
  if (!IsCalendarData(Root.get())) throw ENoCalendarData();
  TReading Reading(DisplayZone, Window, Warn, false);
  return ReadOccurrences(Root.get(), Reading);
}
