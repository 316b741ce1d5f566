// How long the calendar's PDF page takes to make, with this program's
// writer (drawn call by call, and by the calendar's page function
// WritePdfCalendar, also for twelve months in one document and for a month
// of 200 events) and, for
// comparison, with libharu (compression off). The Polish page (December
// 2024, names in code page 1250, three of them and the title drawn in an
// embedded font) is made by the writer and, side by side, by cairo with the
// same font file. Each iteration is a whole document written to a file in a
// temporary folder (under $TMPDIR, else /tmp), which is also the current
// directory, where the writer's pictures wait.
//
//   pdf_writer_bench        Google Benchmark, microseconds per document
//
//   pdf_writer_bench --documents=N
//       --writer=tprintpdf|tprintpdf-polish|cairo-polish|page|year|events|libharu
//       [--peak-rss]
//                           makes N documents and stops; with --peak-rss
//                           it then prints the process's peak resident
//                           memory (getrusage), so that two runs, English
//                           and Polish, show what the embedded font costs.
//                           Instructions per document, counting only the
//                           document's own work:
//     valgrind --tool=callgrind --toggle-collect='MakeDocumentWithTPrintPDF*'
//         pdf_writer_bench --documents=20 --writer=tprintpdf
//   (one command line) and divide the "Collected" count by 20; for the
//   page function, --toggle-collect='MakeDocumentWithWritePdfCalendar*'
//   with --writer=page. Build with
//   -DCMAKE_BUILD_TYPE=Release and without sanitizers for the figures.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/pdf_writer/calendar_page.h"
#include "bench/pdf_writer/documents.h"
#include "platform/posix/font_files.h"

namespace {

// A fresh folder (under $TMPDIR, else /tmp) made the current directory
// for the program's run.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dayloom-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    FPath = pattern;
    std::filesystem::current_path(FPath);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(FPath, ignored);
  }
  std::string File(const char* Name) const { return FPath + "/" + Name; }

 private:
  std::string FPath;
};

const BenchFolder* folder = nullptr;

std::vector<std::uint8_t> RgbBytes(const TBitmap& Picture) {
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < Picture.Height(); ++y) {
    const std::uint8_t* row = Picture.ScanLine(y);
    for (int x = 0; x < Picture.Width(); ++x) rgb.insert(rgb.end(), {row[3 * x + 2], row[3 * x + 1], row[3 * x]});
  }
  return rgb;
}

void ReportFileSize(benchmark::State& State, const std::string& Path) {
  State.counters["bytes"] = static_cast<double>(std::filesystem::file_size(Path));
}

void BM_TPrintPDF(benchmark::State& State) {
  TBitmap tile = MakeWeekendTile();
  const std::string path = folder->File("calendar.pdf");
  for (auto _ : State) MakeDocumentWithTPrintPDF(path, tile);
  ReportFileSize(State, path);
}
BENCHMARK(BM_TPrintPDF)->Unit(benchmark::kMicrosecond);

// The file the writer draws the Polish names from, for cairo.
std::string PolishFontPath() {
  const std::optional<TFontFile> file =
      FindFontFile({{"Liberation Sans"}, TFontKind::SansSerif, true, false, 0, true}, PolishPageTextsUtf8().Title);
  if (!file) throw std::runtime_error("no font has the Polish names");
  return file->Path;
}

void BM_TPrintPDF_Polish(benchmark::State& State) {
  TBitmap tile = MakeWeekendTile();
  const std::string path = folder->File("polish.pdf");
  for (auto _ : State) MakeDocumentWithTPrintPDF(path, tile, PolishPageTexts1250(), 1250);
  ReportFileSize(State, path);
}
BENCHMARK(BM_TPrintPDF_Polish)->Unit(benchmark::kMicrosecond);

void BM_Cairo_Polish(benchmark::State& State) {
  const std::string font = PolishFontPath();
  const std::string path = folder->File("cairo-polish.pdf");
  for (auto _ : State) MakeDocumentWithCairo(path, PolishPageTextsUtf8(), font);
  ReportFileSize(State, path);
}
BENCHMARK(BM_Cairo_Polish)->Unit(benchmark::kMicrosecond);

void BM_WritePdfCalendar(benchmark::State& State) {
  TBitmap tile = MakeWeekendTile();
  const std::string path = folder->File("page.pdf");
  for (auto _ : State) MakeDocumentWithWritePdfCalendar(path, tile);
  ReportFileSize(State, path);
}
BENCHMARK(BM_WritePdfCalendar)->Unit(benchmark::kMicrosecond);

// Twelve months in one document: at most twelve times BM_WritePdfCalendar.
void BM_WritePdfCalendarYear(benchmark::State& State) {
  TBitmap tile = MakeWeekendTile();
  const std::string path = folder->File("year.pdf");
  for (auto _ : State) MakeYearWithWritePdfCalendar(path, tile);
  ReportFileSize(State, path);
}
BENCHMARK(BM_WritePdfCalendarYear)->Unit(benchmark::kMicrosecond);

// A month of 200 events: at most three times BM_WritePdfCalendar.
void BM_WritePdfCalendarEvents(benchmark::State& State) {
  TBitmap tile = MakeWeekendTile();
  const std::string path = folder->File("events.pdf");
  for (auto _ : State) MakeMonthOfEventsWithWritePdfCalendar(path, tile);
  ReportFileSize(State, path);
}
BENCHMARK(BM_WritePdfCalendarEvents)->Unit(benchmark::kMicrosecond);

void BM_Libharu(benchmark::State& State) {
  const TBitmap tile = MakeWeekendTile();
  const std::vector<std::uint8_t> rgb = RgbBytes(tile);
  const std::string path = folder->File("libharu.pdf");
  for (auto _ : State) MakeDocumentWithLibharu(path, rgb, tile.Width(), tile.Height());
  ReportFileSize(State, path);
}
BENCHMARK(BM_Libharu)->Unit(benchmark::kMicrosecond);

// --documents=N --writer=W: N documents by W, nothing else.
int MakeDocuments(int Documents, const std::string& Writer) {
  TBitmap tile = MakeWeekendTile();
  const std::vector<std::uint8_t> rgb = RgbBytes(tile);
  for (int i = 0; i < Documents; ++i) {
    if (Writer == "tprintpdf") {
      MakeDocumentWithTPrintPDF(folder->File("calendar.pdf"), tile);
    } else if (Writer == "tprintpdf-polish") {
      MakeDocumentWithTPrintPDF(folder->File("polish.pdf"), tile, PolishPageTexts1250(), 1250);
    } else if (Writer == "cairo-polish") {
      static const std::string font = PolishFontPath();
      MakeDocumentWithCairo(folder->File("cairo-polish.pdf"), PolishPageTextsUtf8(), font);
    } else if (Writer == "page") {
      MakeDocumentWithWritePdfCalendar(folder->File("page.pdf"), tile);
    } else if (Writer == "year") {
      MakeYearWithWritePdfCalendar(folder->File("year.pdf"), tile);
    } else if (Writer == "events") {
      MakeMonthOfEventsWithWritePdfCalendar(folder->File("events.pdf"), tile);
    } else if (Writer == "libharu") {
      MakeDocumentWithLibharu(folder->File("libharu.pdf"), rgb, tile.Width(), tile.Height());
    } else {
      std::fprintf(stderr, "unknown --writer=%s (tprintpdf, tprintpdf-polish, cairo-polish, page, year, events or libharu)\n",
                   Writer.c_str());
      return 2;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const BenchFolder benchFolder;
  folder = &benchFolder;
  int documents = 0;
  std::string writer = "tprintpdf";
  bool peakRss = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--documents=", 12) == 0) documents = std::atoi(argv[i] + 12);
    if (std::strncmp(argv[i], "--writer=", 9) == 0) writer = argv[i] + 9;
    if (std::strcmp(argv[i], "--peak-rss") == 0) peakRss = true;
  }
  if (documents > 0) {
    const int status = MakeDocuments(documents, writer);
    rusage usage{};
    if (peakRss && getrusage(RUSAGE_SELF, &usage) == 0) std::printf("peak RSS %ld kB\n", usage.ru_maxrss);
    return status;
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
