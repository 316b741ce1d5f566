#pragma once
// The query behind a document's events, one for dayloom-cli and the
// windows alike, so that the two cannot disagree on the days read or on
// the zone they are shown in.

#include <optional>
#include <string>
#include <vector>

#include "calendar/events/event_sources.h"
#include "platform/warning_sink.h"

// A chosen display zone that the reader does not know.
class EUnknownTimeZone : public Exception {
 public:
  using Exception::Exception;
};

// What a document's events are read for.
struct TDocumentEvents {
  std::vector<std::string> Sources;
  std::optional<std::string> ChosenZone;  // none: the system's
  int Year = 0;
  int Month = 1;   // the first printed month, 1 to 12
  int Months = 1;  // how many are printed
};

// The query for Document: its sources, for the days from the first of its
// first month up to the first of the month after its last, shown in the
// chosen zone, else in the system's. The system's zone gives way to UTC
// when the system names none, or (with a line to Warn) one that IsKnown
// rejects. Raises EUnknownTimeZone when the chosen zone is one IsKnown
// rejects.
TEventQuery DocumentEventsQuery(const TDocumentEvents& Document, bool (*IsKnown)(const std::string& Zone),
                                const TWarningSink& Warn);
