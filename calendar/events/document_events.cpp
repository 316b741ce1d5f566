/*
 * Turns a document's month range and optional zone into a reader query, settling the zone first so
 * that a rejected choice throws before any window is computed.
 */
#include "calendar/events/document_events.h"

#include "platform/system_time_zone.h"

namespace {

std::string DisplayZone(const std::optional<std::string>& Chosen, bool (*IsKnown)(const std::string& Zone),
                        const TWarningSink& Warn) {
  if (Chosen) {
    if (!IsKnown(*Chosen)) throw EUnknownTimeZone("unknown time zone '" + *Chosen + "'");
    return *Chosen;
  }
  // A system that names no zone keeps the C library's clock in UTC too.
  const std::string System = SystemTimeZoneName();
  if (System.empty()) return "UTC";
  if (IsKnown(System)) return System;
  // An empty Warn is allowed; the fallback to UTC is then silent.
  if (Warn) Warn("the system's time zone '" + System + "' is not known; events are shown in UTC");
  return "UTC";
}

}  // namespace

TEventQuery DocumentEventsQuery(const TDocumentEvents& Document, bool (*IsKnown)(const std::string& Zone),
                                const TWarningSink& Warn) {
  TEventQuery Query;
  Query.Sources = Document.Sources;
  Query.TimeZone = DisplayZone(Document.ChosenZone, IsKnown, Warn);
  // Months counted from year 0, January as 0, so year ends carry over: November 2024 for 3 months
  // gives 24288 + 10 + 3 = 24301, hence 1 February 2025.
  const int After = Document.Year * 12 + (Document.Month - 1) + Document.Months;
  Query.Window = {{Document.Year, Document.Month, 1}, {After / 12, After % 12 + 1, 1}};
  return Query;
}
