// TextWidth: a text's width as TextOut draws it. The standard fonts'
// widths are their published metrics (thousandths of an em), the same in
// every build; a text in an embedded font measures its shaped advance.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/pdf/pdf_test_support.h"

namespace {

using pdf_testing::WriterTest;

using TextWidthTest = WriterTest;

// Sums of the fonts' published widths, worked out by hand: Helvetica-Bold
// W 944, e 556, d 611, n 611, s 556, a 556, y 556; Helvetica H 722, e 556,
// l 222, o 556; Courier 600 each; Times-Roman T 611, i 278, m 778, e 444,
// s 389; Symbol alpha 631 (its code for "a"); ZapfDingbats a1 974 (code
// 33). WinAnsiEncoding reads 0x80 as the euro (556 in Helvetica-Bold),
// 0xE9 as e acute (556), 0x95 as the bullet (350), 0xA0 as the space (278)
// and 0xAD as the hyphen (333), and shows the bullet for the codes code
// page 1252 leaves unused (0x81).
TEST_F(TextWidthTest, AStandardFontsTextMeasuresByThePublishedWidths) {
  struct Case {
    const char* Name;
    std::uint8_t Face;
    int Size;
    std::string Text;
    double Points;
  };
  const Case cases[] = {
      {"Helvetica-Bold", 1, 16, "Wednesday", 88.912},
      {"Helvetica", 0, 10, "Hello", 22.78},
      {"Helvetica-Oblique, Helvetica's widths", 2, 10, "Hello", 22.78},
      {"Courier", 4, 12, "abc", 21.6},
      {"Courier-BoldOblique", 7, 12, "W.i", 21.6},
      {"Times-Roman", 8, 20, "Times", 50},
      {"Symbol", 12, 10, "a", 6.31},
      {"ZapfDingbats", 13, 10, "!", 9.74},
      {"the bytes above 127 as WinAnsiEncoding reads them", 1, 1000, "\x80\xe9\x95\xa0\xad\x81",
       556 + 556 + 350 + 278 + 333 + 350},
      {"an empty text", 1, 16, "", 0},
      {"a line break draws nothing", 1, 16, "\n", 0},
      {"a Face beyond the font table", 14, 16, "abc", 0},
  };
  for (const Case& c : cases) {
    auto writer = NewWriter();
    writer->Font().Face = c.Face;
    writer->Font().Size = c.Size;
    EXPECT_NEAR(writer->TextWidth(c.Text), c.Points, 1e-9) << c.Name;
    EXPECT_FALSE(writer->DrawsInEmbeddedFont(c.Text)) << c.Name;
  }
}

// The code page decides only whether a text needs an embedded font: its
// bytes in code page 1252, or plain ASCII, measure in the standard font.
TEST_F(TextWidthTest, OnlyATextThatNeedsAnEmbeddedFontIsMeasuredInOne) {
  struct Case {
    const char* Name;
    int CodePage;
    std::uint8_t Face;
    std::string Text;
    bool Embedded;
  };
  const Case cases[] = {
      {"Polish l with stroke in 1250", 1250, 1, "\xb3", true},
      {"the same byte in 1252 is a superscript three", 1252, 1, "\xb3", false},
      {"plain ASCII in 1250", 1250, 1, "Wednesday", false},
      {"Symbol draws its own signs", 1250, 12, "\xb3", false},
  };
  for (const Case& c : cases) {
    auto writer = NewWriter();
    writer->SetCodePage(c.CodePage);
    writer->Font().Face = c.Face;
    writer->Font().Size = 10;
    EXPECT_EQ(writer->DrawsInEmbeddedFont(c.Text), c.Embedded) << c.Name;
  }
}

// AsciiThousandths is what TextWidth scales, exactly, for plain ASCII in
// any code page, and none for any other text; the wrapping of titles adds
// up its pieces' widths.
TEST_F(TextWidthTest, PlainAsciiMeasuresInThousandthsThatScaleAndAddUp) {
  struct Case {
    const char* Name;
    int CodePage;
    std::uint8_t Face;
    int Size;
    std::string Text;
    std::optional<long long> Thousandths;
  };
  const Case cases[] = {
      {"Helvetica at an odd size", 65001, 0, 7, "Hello", 722 + 556 + 222 + 222 + 556},
      {"Helvetica-Bold in 1250", 1250, 1, 6, "Wed", 944 + 556 + 611},
      {"Courier at 1000 points", 1252, 4, 1000, "abc", 1800},
      {"a Face beyond the font table", 1252, 14, 9, "abc", 0},
      {"UTF-8 that 1252 holds", 65001, 0, 7, "caf\xc3\xa9", std::nullopt},
      {"a byte above 127 in 1252", 1252, 0, 7, "\xe9", std::nullopt},
  };
  for (const Case& c : cases) {
    auto writer = NewWriter();
    writer->SetCodePage(c.CodePage);
    writer->Font().Face = c.Face;
    writer->Font().Size = c.Size;
    const std::optional<long long> thousandths = writer->AsciiThousandths(c.Text);
    EXPECT_EQ(thousandths, c.Thousandths) << c.Name;
    if (!thousandths) continue;
    EXPECT_EQ(writer->TextWidth(c.Text), static_cast<double>(*thousandths) * c.Size / 1000) << c.Name;
    for (std::size_t cut = 0; cut <= c.Text.size(); ++cut)
      EXPECT_EQ(*writer->AsciiThousandths(std::string_view(c.Text).substr(0, cut)) +
                    *writer->AsciiThousandths(std::string_view(c.Text).substr(cut)),
                *thousandths)
          << c.Name << " cut at " << cut;
  }
}

// Liberation Sans Bold, the face the writer takes for Helvetica-Bold's
// letters, has Helvetica-Bold's widths: l with stroke is 278 thousandths,
// the space 278.
TEST_F(TextWidthTest, ATextInAnEmbeddedFontMeasuresItsShapedAdvance) {
  auto writer = NewWriter();
  writer->SetCodePage(1250);
  writer->Font().Face = 1;
  writer->Font().Size = 10;
  ASSERT_TRUE(writer->DrawsInEmbeddedFont("\xb3"));
  EXPECT_NEAR(writer->TextWidth("\xb3"), 2.78, 0.006);
  EXPECT_NEAR(writer->TextWidth("\xb3 \xb3"), 8.34, 0.015);
  writer->Font().Size = 20;
  EXPECT_NEAR(writer->TextWidth("\xb3 \xb3"), 16.68, 0.03);
}

}  // namespace
