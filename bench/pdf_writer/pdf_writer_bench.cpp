// How long the calendar's PDF page takes to make, with this program's
// writer (drawn call by call, and by the calendar's page function
// WritePdfCalendar, also for twelve months in one document) and, for
// comparison, with libharu (compression off). Each
// iteration is a whole document written to a file in a temporary folder
// (under $TMPDIR, else /tmp), which is also the current directory, where
// the writer's pictures wait.
//
//   pdf_writer_bench        Google Benchmark, microseconds per document
//
//   pdf_writer_bench --documents=N --writer=tprintpdf|page|year|libharu
//                           makes N documents and stops. Instructions per
//                           document, counting only the document's own work:
//     valgrind --tool=callgrind --toggle-collect='MakeDocumentWithTPrintPDF*'
//         pdf_writer_bench --documents=20 --writer=tprintpdf
//   (one command line) and divide the "Collected" count by 20; for the
//   page function, --toggle-collect='MakeDocumentWithWritePdfCalendar*'
//   with --writer=page. Build with
//   -DCMAKE_BUILD_TYPE=Release and without sanitizers for the figures.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/pdf_writer/calendar_page.h"
#include "bench/pdf_writer/documents.h"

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
    } else if (Writer == "page") {
      MakeDocumentWithWritePdfCalendar(folder->File("page.pdf"), tile);
    } else if (Writer == "year") {
      MakeYearWithWritePdfCalendar(folder->File("year.pdf"), tile);
    } else if (Writer == "libharu") {
      MakeDocumentWithLibharu(folder->File("libharu.pdf"), rgb, tile.Width(), tile.Height());
    } else {
      std::fprintf(stderr, "unknown --writer=%s (tprintpdf, page, year or libharu)\n", Writer.c_str());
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
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--documents=", 12) == 0) documents = std::atoi(argv[i] + 12);
    if (std::strncmp(argv[i], "--writer=", 9) == 0) writer = argv[i] + 9;
  }
  if (documents > 0) return MakeDocuments(documents, writer);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
