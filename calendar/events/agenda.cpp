/*
 * Formats occurrences as tab-separated lines, sorting the whole list before joining them.
 */
#include "calendar/events/agenda.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string DateText(const TEventTime& Time) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", Time.Year, Time.Month, Time.Day);
  return Text;
}

std::string TimeText(const TEventTime& Time, bool AllDay) {
  if (AllDay) return DateText(Time);
  char Text[8];
  // The leading space parts time from date; " 09:05" takes seven bytes with its terminating zero,
  // so eight suffice.
  std::snprintf(Text, sizeof Text, " %02d:%02d", Time.Hour, Time.Minute);
  return DateText(Time) + Text;
}

}  // namespace

std::string AgendaLine(const TEventOccurrence& Occurrence) {
  return TimeText(Occurrence.Start, Occurrence.AllDay) + '\t' + TimeText(Occurrence.End, Occurrence.AllDay) + '\t' +
         Occurrence.Title;
}

std::string AgendaText(TEventList Events) {
  // Stable, so occurrences that ComesBefore ranks equal keep their incoming order.
  std::stable_sort(Events.begin(), Events.end(), ComesBefore);
  std::string Text;
  for (const TEventOccurrence& Event : Events) Text += AgendaLine(Event) + '\n';
  return Text;
}
