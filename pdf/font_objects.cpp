/*
 * Turns a font's recorded codes, metrics and program into the text of its PDF objects. The writers
 * refer to one another just by the numbers in Font.Objects(), so these must be set, and all codes
 * recorded, before the first writer runs. A zero for the font program or the glyph map leaves out
 * the reference to it. Stream bodies are measured before their dictionaries are written, since
 * /Length stands ahead of the data.
 */
#include "pdf/font_objects.h"

#include "pdf/cid_widths.h"
#include "pdf/to_unicode_cmap.h"

namespace {

// Font descriptor flags.
constexpr int FixedPitchFlag = 1;
constexpr int SymbolicFlag = 4;  // glyphs are named by the font's own codes, not a standard character set
constexpr int ItalicFlag = 64;

// The descriptor wants the thickness of the vertical stems, which no
// TrueType table holds; this is the usual estimate from the weight class
// (88 for regular, 166 for bold).
int StemV(int Weight) {
  const double ratio = Weight / 65.0;
  // The 0.5 rounds to nearest before the cast cuts off the fraction: for 400 the ratio is 6.15,
  // its square 37.9, and with 50.5 that makes 88.4, so 88.
  return static_cast<int>(50 + ratio * ratio + 0.5);
}

}  // namespace

void WriteType0Font(TPDFBuffer& Object, const TEmbeddedFont& Font, const std::string& BaseFont) {
  WriteLine(Object, "<< /Type /Font");
  WriteLine(Object, "/Subtype /Type0");
  WriteLine(Object, "/BaseFont /", BaseFont);
  WriteLine(Object, "/Encoding /Identity-H");
  WriteLine(Object, "/DescendantFonts [ ", Font.Objects().CIDFont, " 0 R ]");
  WriteLine(Object, "/ToUnicode ", Font.Objects().ToUnicode, " 0 R");
  WriteLine(Object, ">>");
}

void WriteCIDFont(TPDFBuffer& Object, const TEmbeddedFont& Font, const std::string& BaseFont) {
  WriteLine(Object, "<< /Type /Font");
  WriteLine(Object, "/Subtype /CIDFontType2");
  WriteLine(Object, "/BaseFont /", BaseFont);
  WriteLine(Object, "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>");
  WriteLine(Object, "/FontDescriptor ", Font.Objects().Descriptor, " 0 R");
  if (Font.Objects().CIDToGIDMap == 0)
    WriteLine(Object, "/CIDToGIDMap /Identity");
  else
    WriteLine(Object, "/CIDToGIDMap ", Font.Objects().CIDToGIDMap, " 0 R");
  // Widths go by code, so a glyph with two codes has its width listed under both.
  WriteCidWidths(Object, Font.Codes());
  WriteLine(Object, ">>");
}

void WriteFontDescriptor(TPDFBuffer& Object, const TEmbeddedFont& Font, const std::string& BaseFont) {
  const TFontMetrics& metrics = Font.Face().Metrics();
  // Symbolic is set for every font; a fixed-pitch italic one gets 4 + 1 + 64 = 69.
  const int flags = SymbolicFlag | (metrics.FixedPitch ? FixedPitchFlag : 0) | (metrics.Italic ? ItalicFlag : 0);
  WriteLine(Object, "<< /Type /FontDescriptor");
  WriteLine(Object, "/FontName /", BaseFont);
  WriteLine(Object, "/Flags ", flags);
  WriteLine(Object, "/FontBBox [ ", Font.Thousandths(metrics.XMin), " ", Font.Thousandths(metrics.YMin), " ",
            Font.Thousandths(metrics.XMax), " ", Font.Thousandths(metrics.YMax), " ]");
  WriteLine(Object, "/ItalicAngle ", TDecimal{metrics.ItalicAngle});
  WriteLine(Object, "/Ascent ", Font.Thousandths(metrics.Ascent));
  WriteLine(Object, "/Descent ", Font.Thousandths(metrics.Descent));
  WriteLine(Object, "/CapHeight ", Font.Thousandths(metrics.CapHeight));
  WriteLine(Object, "/StemV ", StemV(metrics.Weight));
  if (Font.Objects().FontFile != 0) WriteLine(Object, "/FontFile2 ", Font.Objects().FontFile, " 0 R");
  WriteLine(Object, ">>");
}

void WriteToUnicode(TPDFBuffer& Object, const TEmbeddedFont& Font, TPDFBuffer& Stream) {
  // The caller may pass the same buffer for font after font, so the last map has to go first.
  Stream.Clear();
  WriteToUnicodeCMap(Stream, Font.Codes());
  WriteLine(Object, "<< /Length ", Stream.Size(), " >>");
  WriteLine(Object, "stream");
  Object.Append(Stream.View());
  WriteLine(Object, "endstream");
}

void WriteCIDToGIDMap(TPDFBuffer& Object, const TEmbeddedFont& Font) {
  // The table is indexed by code, so its size follows the highest code, not the number of codes: a
  // highest code of 40 takes 82 bytes.
  const std::size_t codes = Font.Codes().empty() ? 0 : std::size_t{Font.Codes().rbegin()->first} + 1;
  std::string map(2 * codes, '\0');
  for (const auto& [code, use] : Font.Codes()) {
    // Glyph 300 under code 5 puts 1 in byte 10 and 44 in byte 11.
    map[2 * std::size_t{code}] = static_cast<char>(use.Glyph >> 8);
    map[2 * std::size_t{code} + 1] = static_cast<char>(use.Glyph & 0xFF);
  }
  WriteLine(Object, "<< /Length ", map.size(), " >>");
  WriteLine(Object, "stream");
  Object.Append(map);
  WriteLine(Object);  // the map has no line end of its own
  WriteLine(Object, "endstream");
}

void WriteFontFile2(TPDFBuffer& Object, const TFontProgram& Program) {
  WriteLine(Object, "<< /Length ", Program.Bytes.size());
  // /Length1 is the program's size once decoded, which equals /Length as the stream has no filter.
  WriteLine(Object, "/Length1 ", Program.Bytes.size());
  WriteLine(Object, ">>");
  WriteLine(Object, "stream");
  Object.Append(Program.Bytes);
  WriteLine(Object);  // the program has no line end of its own
  WriteLine(Object, "endstream");
}
