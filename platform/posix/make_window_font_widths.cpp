// A build tool: writes the C++ source of the window font's widths from the
// font's file. Each character the font has gets its glyph's advance at the
// window font's pixel size, rounded to whole pixels on its own, as the
// window's platform measures a text; so a measure needs no font at run time
// and gives the same widths on every machine.
//
//   make_window_font_widths FONT-FILE OUTPUT.cpp

#include <hb.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/window_font.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_window_font_widths FONT-FILE OUTPUT.cpp\n");
    return 2;
  }
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(argv[1]);
  if (blob == nullptr) {
    std::fprintf(stderr, "make_window_font_widths: cannot read %s\n", argv[1]);
    return 1;
  }
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  const double pixelsPerUnit = static_cast<double>(WindowFontPixelSize) / hb_face_get_upem(face);
  const auto pixels = [&](hb_codepoint_t Glyph) { return std::lround(hb_font_get_glyph_h_advance(font, Glyph) * pixelsPerUnit); };

  hb_set_t* characters = hb_set_create();
  hb_face_collect_unicodes(face, characters);
  if (hb_set_get_population(characters) == 0) {
    std::fprintf(stderr, "make_window_font_widths: %s has no characters\n", argv[1]);
    return 1;
  }
  std::string source = "// Made by make_window_font_widths from " + std::string(argv[1]) + ".\n";
  source += "#include \"platform/posix/window_font_widths.h\"\n\n";
  source += "const TCharacterWidth WindowFontWidths[] = {\n";
  std::size_t count = 0;
  for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(characters, &character);) {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(font, character, &glyph);
    source += "    {" + std::to_string(character) + "u, " + std::to_string(pixels(glyph)) + "},\n";
    ++count;
  }
  source += "};\n\n";
  source += "const std::size_t WindowFontWidthCount = " + std::to_string(count) + ";\n";
  source += "const int WindowFontMissingWidth = " + std::to_string(pixels(0)) + ";\n";

  std::FILE* output = std::fopen(argv[2], "wb");
  if (output == nullptr || std::fwrite(source.data(), 1, source.size(), output) != source.size() ||
      std::fclose(output) != 0) {
    std::fprintf(stderr, "make_window_font_widths: cannot write %s\n", argv[2]);
    return 1;
  }
  hb_set_destroy(characters);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return 0;
}
