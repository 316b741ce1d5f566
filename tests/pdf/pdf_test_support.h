#pragma once
// Helpers for the writer's tests: a fixture with a fixed clock, a fixed
// screen and a fresh current directory, and readers that pick a written
// document apart.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdfwriter.h"
#include "tests/support/pdf_documents.h"
#include "tests/support/test_support.h"

namespace pdf_testing {

// The hand-written document of the worked example: no drawing, default
// properties, begun at 12:00:00 on 1 January 2024.
std::string EmptyDocumentGolden();

// The bytes between object 2's "stream" line and its "endstream".
std::string ContentStream(const std::string& Pdf);

// True when every cross-reference entry, and "startxref", point at the
// object (or table) they name. Describes the first mismatch in Why.
bool OffsetsAreRight(const std::string& Pdf, std::string* Why);

// A picture Width x Height with each pixel's red, green and blue given by
// the callback, stored blue first as 24-bit bitmaps are.
TBitmap MakePicture(int Width, int Height,
                    const std::function<std::array<std::uint8_t, 3>(int X, int Y)>& Rgb,
                    TPixelFormat Format = TPixelFormat::pf24bit);

// Runs every test in a fresh folder that is also the current directory
// (pictures wait there), with the clock at 12:00:00 on 1 January 2024 and
// a screen of 96 pixels per inch.
class WriterTest : public ::testing::Test {
 protected:
  WriterTest();
  ~WriterTest() override;

  // A new writer whose FileName is Output().
  std::unique_ptr<TPrintPDF> NewWriter();
  // BeginDoc, Draw, EndDoc on a new writer; Setup runs before BeginDoc.
  // Returns the file written.
  std::string MakeDocument(const std::function<void(TPrintPDF&)>& Draw,
                           const std::function<void(TPrintPDF&)>& Setup = {});
  // The content stream's lines after Draw.
  std::vector<std::string> ContentLines(const std::function<void(TPrintPDF&)>& Draw);

  std::string Output() const { return FFolder.File("out.pdf"); }
  const testing_support::TempFolder& Folder() const { return FFolder; }

 private:
  testing_support::TempFolder FFolder;
  testing_support::ScopedCurrentDir FCurrentDir{FFolder.Path()};
};

}  // namespace pdf_testing
