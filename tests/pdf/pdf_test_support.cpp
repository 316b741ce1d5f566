/*
 * Makes documents with a writer under fixed conditions and picks their bytes apart. The fixture's
 * constructor replaces the clock and the screen resolution, which are set through free functions
 * and not per writer, so its destructor clears both again. MakeDocument takes a new writer through
 * setup, drawing and ending before it reads the file back, and ContentLines cuts the content
 * stream out of that text.
 */
#include "tests/pdf/pdf_test_support.h"

#include <cstdlib>

#include "platform/clock.h"
#include "platform/screen.h"

namespace pdf_testing {

using testing_support::Lines;
using testing_support::ReadFile;

std::string EmptyDocumentGolden() { return ReadFile(DAYLOOM_PDF_GOLDEN_DIR "/empty_document.pdf"); }

std::string ContentStream(const std::string& Pdf) { return testing_support::StreamOf(Pdf, 2); }

bool OffsetsAreRight(const std::string& Pdf, std::string* Why) {
  const auto fail = [Why](const std::string& What) {
    *Why = What;
    return false;
  };
  const std::size_t startxref = Pdf.rfind("startxref\r\n");
  if (startxref == std::string::npos) return fail("no startxref");
  const long table = std::strtol(Pdf.c_str() + startxref + 11, nullptr, 10);
  if (Pdf.compare(static_cast<std::size_t>(table), 6, "xref\r\n") != 0)
    return fail("startxref does not point at the table");
  const std::vector<std::string> lines = Lines(std::string_view(Pdf).substr(static_cast<std::size_t>(table)));
  // The table's second line reads "0 N"; skipping two characters leaves N, which counts object 0
  // too.
  const int size = std::atoi(lines.at(1).c_str() + 2);
  for (int k = 1; k < size; ++k) {
    const std::string& entry = lines.at(2 + static_cast<std::size_t>(k));
    const long offset = std::strtol(entry.c_str(), nullptr, 10);
    const std::string opening = std::to_string(k) + " 0 obj\r\n";
    // Ten offset digits, five generation digits, a letter and two spaces make 18 characters
    // without the line end.
    if (entry.size() != 18 || Pdf.compare(static_cast<std::size_t>(offset), opening.size(), opening) != 0)
      return fail("entry " + std::to_string(k) + " is \"" + entry + "\"");
  }
  return true;
}

TBitmap MakePicture(int Width, int Height,
                    const std::function<std::array<std::uint8_t, 3>(int X, int Y)>& Rgb,
                    TPixelFormat Format) {
  TBitmap picture(Width, Height, Format);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const auto [red, green, blue] = Rgb(x, y);
      // Pixel 2 starts at byte 6 in a 24-bit row and at byte 8 in a 32-bit one, whose fourth byte
      // is not written here.
      std::uint8_t* pixel = picture.ScanLine(y) + x * picture.BytesPerPixel();
      pixel[0] = blue;
      pixel[1] = green;
      pixel[2] = red;
    }
  }
  return picture;
}

WriterTest::WriterTest() {
  SetClock([] { return LocalDateTime{2024, 1, 1, 12, 0, 0}; });
  SetScreenResolutionSource([] { return ScreenResolution{96, 96}; });
}

WriterTest::~WriterTest() {
  SetClock({});
  SetScreenResolutionSource({});
}

std::unique_ptr<TPrintPDF> WriterTest::NewWriter() {
  auto writer = std::make_unique<TPrintPDF>(nullptr);
  writer->SetFileName(Output());
  return writer;
}

std::string WriterTest::MakeDocument(const std::function<void(TPrintPDF&)>& Draw,
                                     const std::function<void(TPrintPDF&)>& Setup) {
  auto writer = NewWriter();
  if (Setup) Setup(*writer);
  writer->BeginDoc();
  if (Draw) Draw(*writer);
  writer->EndDoc();
  return ReadFile(Output());
}

std::vector<std::string> WriterTest::ContentLines(const std::function<void(TPrintPDF&)>& Draw) {
  return Lines(ContentStream(MakeDocument(Draw)));
}

}  // namespace pdf_testing
