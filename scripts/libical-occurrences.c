/* The occurrences that libical's own iterator gives for a calendar file in
 * a window, one line each as dayloom-cli --agenda prints them in UTC
 * (scripts/compare-events builds and runs it):
 *   libical-occurrences FILE YEAR MONTH MONTHS
 * Each VEVENT is expanded by icalcomponent_foreach_recurrence (RRULE,
 * RDATE, EXDATE); overrides and cancellations are left to the reader. */
#include <libical/ical.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void Print(const struct icaltimetype* Time, char* Out, size_t Size) {
  if (Time->is_date) {
    snprintf(Out, Size, "%04d-%02d-%02d", Time->year, Time->month, Time->day);
    return;
  }
  struct icaltimetype Utc = *Time;
  if (Time->zone != NULL) Utc = icaltime_convert_to_zone(*Time, icaltimezone_get_utc_timezone());
  snprintf(Out, Size, "%04d-%02d-%02d %02d:%02d", Utc.year, Utc.month, Utc.day, Utc.hour, Utc.minute);
}

static void Occurrence(icalcomponent* Event, struct icaltime_span* Span, void* Data) {
  (void)Data;
  const char* Summary = icalcomponent_get_summary(Event);
  const int IsDate = icalcomponent_get_dtstart(Event).is_date;
  /* A day's span ends a second before the next day. */
  const time_t Last = IsDate && Span->end > Span->start ? Span->end - 1 : Span->end;
  struct icaltimetype Start = icaltime_from_timet_with_zone(Span->start, IsDate, icaltimezone_get_utc_timezone());
  struct icaltimetype End = icaltime_from_timet_with_zone(Last, IsDate, icaltimezone_get_utc_timezone());
  char From[32], To[32];
  Print(&Start, From, sizeof From);
  Print(&End, To, sizeof To);
  printf("%s\t%s\t%s\n", From, To, Summary != NULL ? Summary : "");
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: libical-occurrences FILE YEAR MONTH MONTHS\n");
    return 2;
  }
  FILE* File = fopen(argv[1], "rb");
  if (File == NULL) return 1;
  static char Text[1 << 22];
  const size_t Size = fread(Text, 1, sizeof Text - 1, File);
  fclose(File);
  Text[Size] = '\0';
  icalcomponent* Root = icalparser_parse_string(Text);
  if (Root == NULL) return 1;
  const int Year = atoi(argv[2]), Month = atoi(argv[3]), Months = atoi(argv[4]);
  struct icaltimetype From = icaltime_null_time(), To = icaltime_null_time();
  From.year = Year;
  From.month = Month;
  From.day = 1;
  From.zone = icaltimezone_get_utc_timezone();
  To = From;
  To.month += Months;
  To = icaltime_normalize(To);
  icalcomponent* Calendars[64];
  int Count = 0;
  if (icalcomponent_isa(Root) == ICAL_VCALENDAR_COMPONENT) {
    Calendars[Count++] = Root;
  } else {
    for (icalcomponent* C = icalcomponent_get_first_component(Root, ICAL_VCALENDAR_COMPONENT); C != NULL && Count < 64;
         C = icalcomponent_get_next_component(Root, ICAL_VCALENDAR_COMPONENT))
      Calendars[Count++] = C;
  }
  for (int Index = 0; Index < Count; ++Index)
    for (icalcomponent* Event = icalcomponent_get_first_component(Calendars[Index], ICAL_VEVENT_COMPONENT);
         Event != NULL; Event = icalcomponent_get_next_component(Calendars[Index], ICAL_VEVENT_COMPONENT))
      icalcomponent_foreach_recurrence(Event, From, To, Occurrence, NULL);
  icalcomponent_free(Root);
  return 0;
}
