// A build tool: writes the C++ source of the fourteen standard PDF fonts'
// widths, for each byte of a text as the writer's pages encode it, from
// font files made to the same metrics (Liberation Sans, Serif and Mono have
// Helvetica's, Times' and Courier's; URW's Standard Symbols PS and D050000L
// Symbol's and ZapfDingbats'). The program then measures a text without
// any font, and the Linux and Windows builds measure alike.
//
//   make_standard_font_widths OUTPUT.cpp FONT-FILE x 14
//
// The fonts come in the writer's font table order. The first twelve read
// the bytes as WinAnsiEncoding; Symbol and ZapfDingbats read them by their
// own built-in codes, which their files' character maps hold as they are.
// Widths are in thousandths of an em, rounded, as the fonts' metrics give
// them.

#include <hb.h>
#include <iconv.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int FaceCount = 14;
constexpr int FirstSymbolicFace = 12;

// The character WinAnsiEncoding gives Byte, 0 for none. Code page 1252
// as glibc knows it, except where the encoding differs: code 240 is the
// space and 255 the hyphen, and every code 1252 leaves unused above the
// space shows the bullet.
std::uint32_t WinAnsiCharacter(unsigned char Byte, iconv_t Cp1252) {
  if (Byte < 0x20) return 0;
  if (Byte == 0xA0) return 0x20;
  if (Byte == 0xAD) return 0x2D;
  if (Byte == 0x7F) return 0x2022;
  char in[1] = {static_cast<char>(Byte)};
  std::uint32_t out[1] = {0};
  char* from = in;
  char* to = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  iconv(Cp1252, nullptr, nullptr, nullptr, nullptr);
  if (iconv(Cp1252, &from, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1)) return 0x2022;
  return out[0];
}

// The widths of one font, by byte, as a line of the table; false when a
// text font lacks a character of the encoding or the file cannot be read.
bool FaceWidths(const char* File, bool Symbolic, iconv_t Cp1252, std::string& Line) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(File);
  if (blob == nullptr) {
    std::fprintf(stderr, "make_standard_font_widths: cannot read %s\n", File);
    return false;
  }
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  const double thousandthsPerUnit = 1000.0 / hb_face_get_upem(face);
  bool complete = true;
  Line = "    {";
  for (int byte = 0; byte < 256; ++byte) {
    const std::uint32_t character =
        Symbolic ? (byte < 0x20 ? 0 : static_cast<std::uint32_t>(byte)) : WinAnsiCharacter(static_cast<unsigned char>(byte), Cp1252);
    hb_codepoint_t glyph = 0;
    long width = 0;  // a byte the font does not draw
    if (character != 0 && hb_font_get_nominal_glyph(font, character, &glyph)) {
      width = std::lround(hb_font_get_glyph_h_advance(font, glyph) * thousandthsPerUnit);
    } else if (character != 0 && !Symbolic) {
      std::fprintf(stderr, "make_standard_font_widths: %s has no U+%04X\n", File, static_cast<unsigned>(character));
      complete = false;
    }
    Line += std::to_string(width) + (byte % 16 == 15 ? ",\n     " : ", ");
  }
  Line.resize(Line.size() - 7);
  Line += "},\n";
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return complete;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 + FaceCount) {
    std::fprintf(stderr, "usage: make_standard_font_widths OUTPUT.cpp FONT-FILE x %d\n", FaceCount);
    return 2;
  }
  const iconv_t cp1252 = iconv_open("UTF-32LE", "CP1252");
  if (cp1252 == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "make_standard_font_widths: no code page 1252 in iconv\n");
    return 1;
  }
  std::string source = "// Made by make_standard_font_widths.\n";
  source += "#include \"pdf/standard_font_widths.h\"\n\n";
  source += "const std::uint16_t StandardFontWidths[14][256] = {\n";
  bool complete = true;
  for (int face = 0; face < FaceCount; ++face) {
    const char* file = argv[2 + face];
    std::string line;
    complete = FaceWidths(file, face >= FirstSymbolicFace, cp1252, line) && complete;
    source += "    // Face " + std::to_string(face) + ": " + file + "\n" + line;
  }
  source += "};\n";
  iconv_close(cp1252);
  if (!complete) return 1;

  std::FILE* output = std::fopen(argv[1], "wb");
  if (output == nullptr || std::fwrite(source.data(), 1, source.size(), output) != source.size() ||
      std::fclose(output) != 0) {
    std::fprintf(stderr, "make_standard_font_widths: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
