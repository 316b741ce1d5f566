// What the drawing calls put into the page's content stream.

#include <gtest/gtest.h>

#include "tests/pdf/pdf_test_support.h"

namespace {

using pdf_testing::WriterTest;
using LineList = std::vector<std::string>;

using ContentTest = WriterTest;

// One drawing and the exact content lines it must produce, in order.
struct ContentCase {
  const char* Name;
  std::function<void(TPrintPDF&)> Draw;
  LineList Expected;
};

// The calls measure y from the top of the page and PDF measures it from the bottom, so the y
// written is the page height minus y. At the default height of 792, the line from (10, 20) to (30,
// 40) runs from 772 to 752.
TEST_F(ContentTest, DrawingCallsAppendTheirOperatorLines) {
  const ContentCase cases[] = {
      {"line, page 792 high", [](TPrintPDF& w) { w.DrawLine(10, 20, 30, 40); },
       {"1 w", "10 772 m", "30 752 l", "S"}},
      {"rectangle as four separate segments, page 612 high",
       [](TPrintPDF& w) {
         w.SetPageHeight(612);
         // The sides go down the left, along the bottom, up the right and back along the top. Each
         // is a full line with its own width and stroke. At height 612, y 12 becomes 600 and y 600
         // becomes 12.
         w.DrawRectangle(12, 12, 780, 600);
       },
       {"1 w", "12 600 m", "12 12 l", "S", "1 w", "12 12 m", "780 12 l", "S",  //
        "1 w", "780 12 m", "780 600 l", "S", "1 w", "780 600 m", "12 600 l", "S"}},
      {"y below the page and negative x", [](TPrintPDF& w) { w.DrawLine(-5, 800, 0, -3); },
       {"1 w", "-5 -8 m", "0 795 l", "S"}},
      {"line width 0, then 3 for the next call only",
       [](TPrintPDF& w) {
         // Setting a width writes nothing by itself; it shows up in the "w" line of the line drawn
         // next.
         w.SetLineWidth(0);
         w.DrawLine(0, 0, 1, 1);
         w.SetLineWidth(3);
         w.DrawLine(0, 0, 1, 1);
       },
       {"0 w", "0 792 m", "1 791 l", "S", "3 w", "0 792 m", "1 791 l", "S"}},
      {"page height read at each call",
       [](TPrintPDF& w) {
         w.DrawLine(0, 2, 0, 2);
         // The new height does not touch what is already written: the first line keeps 792 - 2 =
         // 790 and the second gets 100 - 2 = 98.
         w.SetPageHeight(100);
         w.DrawLine(0, 2, 0, 2);
       },
       {"1 w", "0 790 m", "0 790 l", "S", "1 w", "0 98 m", "0 98 l", "S"}},
      {"text in the default font", [](TPrintPDF& w) { w.TextOut(24, 92, "Monday"); },
       {"BT", "/F5 12 Tf", "24 700 Td", "(Monday) Tj", "ET"}},
      {"title in Helvetica-Bold 36, page 612 high",
       [](TPrintPDF& w) {
         w.SetPageHeight(612);
         // Faces count from 0 and resources from 1, so face 1 selects /F2. The default /F5 is
         // therefore face 4.
         w.Font().Face = 1;
         w.Font().Size = 36;
         w.TextOut(50, 50, "May 2024");
       },
       {"BT", "/F2 36 Tf", "50 562 Td", "(May 2024) Tj", "ET"}},
      {"empty text", [](TPrintPDF& w) { w.TextOut(0, 0, ""); }, {"BT", "/F5 12 Tf", "0 792 Td", "() Tj", "ET"}},
      {"lone parenthesis and backslash escaped, high bytes kept",
       [](TPrintPDF& w) {
         // Text off the page is still written, here at 792 - 900 = -108. Parentheses and
         // backslashes get a backslash because they delimit or escape a PDF string; other bytes go
         // out unchanged.
         w.TextOut(-1, 900, "(");
         w.TextOut(0, 0, "a\\b)");
         w.TextOut(0, 0, "\xc8\xe9\x80");
       },
       {"BT", "/F5 12 Tf", "-1 -108 Td", "(\\() Tj", "ET",  //
        "BT", "/F5 12 Tf", "0 792 Td", "(a\\\\b\\)) Tj", "ET",  //
        "BT", "/F5 12 Tf", "0 792 Td", "(\xc8\xe9\x80) Tj", "ET"}},
      {"negative font size and an unchecked face",
       [](TPrintPDF& w) {
         w.Font().Face = 14;
         w.Font().Size = -2;
         w.TextOut(0, 0, "x");
       },
       {"BT", "/F15 -2 Tf", "0 792 Td", "(x) Tj", "ET"}},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ContentLines(c.Draw), c.Expected);
  }
}

// Face f names resource /F(f+1), and that resource is the font of row f+1.
TEST_F(ContentTest, EachFaceSelectsItsStandardFont) {
  // The position in this list is the face number.
  const char* const baseFonts[] = {
      "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
      "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
      "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
      "Symbol",      "ZapfDingbats",
  };
  const std::string pdf = MakeDocument([](TPrintPDF& w) {
    for (int face = 0; face < 14; ++face) {
      w.Font().Face = static_cast<std::uint8_t>(face);
      // Each face gets its own size, 10 to 23, so a line belonging to another face cannot match by
      // accident.
      w.Font().Size = 10 + face;
      w.TextOut(0, 0, "x");
    }
  });
  const auto content = testing_support::Lines(pdf_testing::ContentStream(pdf));
  const auto resources = testing_support::Lines(testing_support::ObjectText(pdf, 20));
  for (int face = 0; face < 14; ++face) {
    SCOPED_TRACE(face);
    const std::string resource = "/F" + std::to_string(face + 1);
    // Each text takes five lines, BT, Tf, Td, Tj and ET, and the font is on the second. Face 3 is
    // therefore checked at index 5 * 3 + 1 = 16.
    EXPECT_EQ(content[5 * static_cast<std::size_t>(face) + 1], resource + " " + std::to_string(10 + face) + " Tf");
    // The fonts are objects 5 to 18, one for each face in order, and object 20 lists them from its
    // sixth line on.
    const int object = 5 + face;
    EXPECT_EQ(resources[5 + static_cast<std::size_t>(face)], resource + " " + std::to_string(object) + " 0 R ");
    const auto font = testing_support::Lines(testing_support::ObjectText(pdf, object));
    EXPECT_EQ(font[3], "/Name " + resource);
    EXPECT_EQ(font[4], std::string("/BaseFont /") + baseFonts[face]);
    EXPECT_EQ(font[5], "/Encoding /WinAnsiEncoding");
  }
}

}  // namespace
