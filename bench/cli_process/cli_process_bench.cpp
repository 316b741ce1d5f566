// dayloom-cli as the user runs it, a whole process each time (spawned and
// waited for): March 2027 blank, with an empty calendar file and with 200
// events, as PDF and as HTML. What separates them is what a run with
// events loads (the events module and libical) and what it draws.
// Target: the month of 200 events at most twice the blank month, in either
// format; the ratios are printed after the table.
//
// Run from a Release build (the release preset):
//   build/release/bench/cli_process/cli_process_bench

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/cli_process/month_of_events.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A scratch folder for the calendars, the settings and the documents, out
// of the real home; on a memory file system where there is one.
const fs::path& Scratch() {
  static const fs::path folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path made = base / ("dayloom-cli-process-bench." + std::to_string(getpid()));
    fs::create_directories(made);
    std::ofstream(made / "events.ics", std::ios::binary) << MarchOf200Events();
    std::ofstream(made / "empty.ics", std::ios::binary) << EmptyCalendar();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) setenv(name, made.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    return made;
  }();
  return folder;
}

// Runs dayloom-cli with Arguments, its output thrown away; raises when it
// fails, so that a broken run is not timed as a quick one.
void RunCli(const std::vector<std::string>& Arguments) {
  std::vector<std::string> words{DAYLOOM_CLI};
  words.insert(words.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + words[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("dayloom-cli failed");
}

enum class Source { None, Empty, Events };

void BM_Cli(benchmark::State& State, bool Pdf, Source From) {
  const fs::path& folder = Scratch();
  std::vector<std::string> arguments{"--month", "3", "--year", "2027", "--english", "--week-start", "sunday",
                                     "--output", (folder / "out").string()};
  if (Pdf) arguments.push_back("--pdf");
  if (From != Source::None)
    arguments.insert(arguments.end(), {"--events", (folder / (From == Source::Events ? "events.ics" : "empty.ics"))
                                                       .string(), "--timezone", "UTC"});
  // The children's own processor time too (user and system), which a
  // machine busy with other work disturbs less than the wall clock.
  const auto childSeconds = [] {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  };
  const double before = childSeconds();
  try {
    for (auto _ : State) RunCli(arguments);
  } catch (const std::exception& failure) {
    State.SkipWithError(failure.what());
    return;
  }
  State.counters["child_cpu_ms"] = benchmark::Counter((childSeconds() - before) * 1e3 / static_cast<double>(State.iterations()));
}

BENCHMARK_CAPTURE(BM_Cli, PdfBlank, true, Source::None)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_Cli, PdfEmptyCalendar, true, Source::Empty)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_Cli, Pdf200Events, true, Source::Events)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_Cli, HtmlBlank, false, Source::None)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_Cli, HtmlEmptyCalendar, false, Source::Empty)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_Cli, Html200Events, false, Source::Events)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The console's table, and each run's mean time kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Runs) override {
    ConsoleReporter::ReportRuns(Runs);
    for (const Run& run : Runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
        FTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
        const auto cpu = run.counters.find("child_cpu_ms");
        if (cpu != run.counters.end()) FCpu[run.benchmark_name()] = cpu->second.value;
      }
  }
  // The ratio of the runs named BM_Cli/<Busy>/... and BM_Cli/<Blank>/...
  void PrintRatio(const char* Format, const std::string& Busy, const std::string& Blank) const {
    const double busy = TimeOf(FTimes, Busy), blank = TimeOf(FTimes, Blank);
    const double busyCpu = TimeOf(FCpu, Busy), blankCpu = TimeOf(FCpu, Blank);
    if (busy > 0 && blank > 0 && blankCpu > 0)
      std::printf("%s: %.2f times the blank month in time, %.2f in the process's own processor time (goal: at most 2)\n",
                  Format, busy / blank, busyCpu / blankCpu);
  }

 private:
  static double TimeOf(const std::map<std::string, double>& Times, const std::string& Capture) {
    for (const auto& [name, time] : Times)
      if (name.rfind("BM_Cli/" + Capture + "/", 0) == 0 || name == "BM_Cli/" + Capture) return time;
    return 0;
  }
  std::map<std::string, double> FTimes;
  std::map<std::string, double> FCpu;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatio("PDF, 200 events", "Pdf200Events", "PdfBlank");
  reporter.PrintRatio("HTML, 200 events", "Html200Events", "HtmlBlank");
  std::error_code ignored;
  fs::remove_all(Scratch(), ignored);
  return 0;
}
