// Making one HTML calendar (building its 92 lines and saving them as
// calendar.html) against the least any program could do: writing the same
// bytes, prepared in advance, with one write() call to a file in the same
// folder.
//
// The folder is made under TMPDIR. On a disk, the kernel's writeback of
// earlier iterations dominates both figures and swings from run to run;
// TMPDIR=/dev/shm (a memory file system) leaves the work that is the
// program's own: the document, the temporary file and the rename.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/engine/RGB2HTML.h"
#include "calendar/engine/html_calendar.h"
#include "calendar/engine/names.h"

namespace {

// A fresh temporary folder shared by both benchmarks, removed at exit.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dayloom-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    FPath = std::string(buffer.data()) + "/";
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
  }
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
};

const std::string& Folder() {
  static const BenchFolder folder;
  return folder.Path();
}

// The least of the repetitions' times: on a shared machine other work
// only ever adds to a run, so the fastest one is the fairest figure.
double Least(const std::vector<double>& Times) { return *std::min_element(Times.begin(), Times.end()); }

CalendarRequest September2024() {
  CalendarRequest request;
  request.Month = 8;
  request.Year = 2024;
  request.WeekStart = 0;
  request.ColorWeekends = true;
  return request;
}

// The document alone, without the file: how much of the total is ours.
void BM_BuildHtmlCalendarOnly(benchmark::State& State) {
  const CalendarRequest request = September2024();
  for (auto _ : State) {
    benchmark::DoNotOptimize(BuildHtmlCalendar(request, EnglishNames(), DefaultWeekendColor));
  }
}
BENCHMARK(BM_BuildHtmlCalendarOnly)->ComputeStatistics("min", Least);

void BM_BuildAndSaveHtmlCalendar(benchmark::State& State) {
  const CalendarRequest request = September2024();
  for (auto _ : State) {
    benchmark::DoNotOptimize(
        WriteHtmlCalendar(request, EnglishNames(), DefaultWeekendColor, Folder()));
  }
}
BENCHMARK(BM_BuildAndSaveHtmlCalendar)->ComputeStatistics("min", Least);

void BM_WritePreparedLinesBaseline(benchmark::State& State) {
  const std::string bytes =
      BuildHtmlCalendar(September2024(), EnglishNames(), DefaultWeekendColor);
  const std::string path = Folder() + "baseline.html";
  for (auto _ : State) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      State.SkipWithError("baseline write failed");
      if (fd >= 0) close(fd);
      break;
    }
    close(fd);
  }
}
BENCHMARK(BM_WritePreparedLinesBaseline)->ComputeStatistics("min", Least);

}  // namespace

BENCHMARK_MAIN();
