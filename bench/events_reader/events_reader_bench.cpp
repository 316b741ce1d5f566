// The events reader on a calendar just under the 64 MiB that a source may
// hold: yearly rules (birthdays, anniversaries), each series with an
// exception, the kind of calendar that a person's contacts make. Reports
// the time of one read of one month and the process's peak resident
// memory against the calendar's size (peak_rss_per_size). Goals: at most
// 5 s a read (Release build) and at most 10 times the size in memory.
//   build/release/bench/events_reader/events_reader_bench --benchmark_repetitions=3

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstddef>
#include <string>

#include "calendar/events/ical_occurrences.h"

namespace {

constexpr std::size_t Cap = std::size_t{64} << 20;

// Yearly events from 1950 to 2023 in one VCALENDAR, up to just under Cap.
std::string YearlyRules() {
  std::string Text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom bench//EN\r\n";
  const std::string End = "END:VCALENDAR\r\n";
  Text.reserve(Cap);
  for (long Event = 0;; ++Event) {
    const int Year = 1950 + static_cast<int>(Event % 74);
    const int Month = 1 + static_cast<int>(Event % 12);
    const int Day = 1 + static_cast<int>(Event % 28);
    char Date[9];
    std::snprintf(Date, sizeof Date, "%04d%02d%02d", Year, Month, Day);
    const std::string Uid = "birthday-" + std::to_string(Event) + "@dayloom.bench";
    std::string Lines = "BEGIN:VEVENT\r\nUID:" + Uid + "\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Birthday of contact " +
                        std::to_string(Event) + "\r\nDTSTART;VALUE=DATE:" + Date + "\r\nRRULE:FREQ=YEARLY\r\n" +
                        "EXDATE;VALUE=DATE:2020" + std::string(Date + 4) + "\r\nEND:VEVENT\r\n";
    if (Text.size() + Lines.size() + End.size() > Cap - 1) break;
    Text += Lines;
  }
  return Text + End;
}

void BM_ReadYearlyRulesUnderTheCap(benchmark::State& State) {
  static const std::string Text = YearlyRules();
  const TEventWindow Window{{2024, 9, 1}, {2024, 10, 1}};
  std::size_t Occurrences = 0;
  for (auto _ : State) {
    const TEventList Events = OccurrencesInText(Text, "Europe/Berlin", Window, {});
    Occurrences = Events.size();
    benchmark::DoNotOptimize(Events.data());
  }
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  const double PeakBytes = static_cast<double>(Usage.ru_maxrss) * 1024;
  State.counters["size_mib"] = static_cast<double>(Text.size()) / (1 << 20);
  State.counters["occurrences"] = static_cast<double>(Occurrences);
  State.counters["peak_rss_mib"] = PeakBytes / (1 << 20);
  State.counters["peak_rss_per_size"] = PeakBytes / static_cast<double>(Text.size());
}
BENCHMARK(BM_ReadYearlyRulesUnderTheCap)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
