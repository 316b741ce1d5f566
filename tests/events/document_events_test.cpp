// The one query behind a document's events, for the tool and the windows:
// the printed days and the display zone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/events/document_events.h"

namespace {

// The zone lookup handed to the query. Just two names are known, whatever zones the machine has,
// so Europe/Berlin, a real zone, can serve as the unknown one below.
bool KnowsLjubljana(const std::string& Zone) { return Zone == "Europe/Ljubljana" || Zone == "UTC"; }

TEST(DocumentEventsQuery, ReadsFromTheFirstPrintedDayToTheDayAfterTheLast) {
  struct TCase {
    int Year, Month, Months;
    TEventWindow Window;
  } const Cases[] = {
      {2024, 9, 1, {{2024, 9, 1}, {2024, 10, 1}}},
      {2024, 12, 1, {{2024, 12, 1}, {2025, 1, 1}}},
      {2024, 11, 3, {{2024, 11, 1}, {2025, 2, 1}}},
      {2024, 1, 12, {{2024, 1, 1}, {2025, 1, 1}}},
  };
  for (const TCase& Case : Cases) {
    // To is the first day after the span: 2024-11 for 3 months counts 11 + 3 = 14, month 2 of the
    // next year, and ends on 2025-02-01.
    const TEventQuery Query = DocumentEventsQuery({{"a.ics", "b.ics"}, "UTC", Case.Year, Case.Month, Case.Months},
                                                  KnowsLjubljana, {});
    EXPECT_EQ(Query.Window.From, Case.Window.From) << Case.Year << "-" << Case.Month << " x" << Case.Months;
    EXPECT_EQ(Query.Window.To, Case.Window.To) << Case.Year << "-" << Case.Month << " x" << Case.Months;
    EXPECT_EQ(Query.Sources, (std::vector<std::string>{"a.ics", "b.ics"}));
  }
}

TEST(DocumentEventsQuery, AChosenZoneMustBeKnown) {
  EXPECT_EQ(DocumentEventsQuery({{}, "Europe/Ljubljana", 2024, 9, 1}, KnowsLjubljana, {}).TimeZone, "Europe/Ljubljana");
  EXPECT_THROW(DocumentEventsQuery({{}, "Mars/Olympus", 2024, 9, 1}, KnowsLjubljana, {}), EUnknownTimeZone);
}

#ifndef _WIN32
TEST(DocumentEventsQuery, WithoutAChoiceTheSystemsZoneElseUtc) {
  const char* const Before = std::getenv("TZ");
  // Copied because setenv may change or free the string getenv points to. Before is later compared
  // with null and not read.
  const std::string Saved = Before != nullptr ? Before : "";
  struct TCase {
    const char* Tz;
    const char* Zone;
    std::vector<std::string> Warnings;
  } const Cases[] = {
      {"Europe/Ljubljana", "Europe/Ljubljana", {}},
      {"Europe/Berlin", "UTC", {"the system's time zone 'Europe/Berlin' is not known; events are shown in UTC"}},
  };
  for (const TCase& Case : Cases) {
    setenv("TZ", Case.Tz, 1);
    std::vector<std::string> Warnings;
    // std::nullopt means that no zone was chosen. An unknown system zone then gives UTC and one
    // warning, where an unknown chosen zone throws.
    const TEventQuery Query = DocumentEventsQuery({{}, std::nullopt, 2024, 9, 1}, KnowsLjubljana,
                                                  [&Warnings](const std::string& Warning) { Warnings.push_back(Warning); });
    EXPECT_EQ(Query.TimeZone, Case.Zone) << Case.Tz;
    EXPECT_EQ(Warnings, Case.Warnings) << Case.Tz;
  }
  // A TZ that was unset is removed again, since an empty one means something else. The checks
  // above are EXPECTs, so a failed one still gets here.
  if (Before != nullptr)
    setenv("TZ", Saved.c_str(), 1);
  else
    unsetenv("TZ");
}
#endif

}  // namespace
