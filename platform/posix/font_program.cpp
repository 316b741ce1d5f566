#include "platform/posix/font_program.h"

#include <hb-subset.h>

#include "platform/font_rules.h"

namespace {

std::string BlobBytes(hb_blob_t* Blob) {
  unsigned length = 0;
  const char* data = hb_blob_get_data(Blob, &length);
  return data != nullptr ? std::string(data, length) : std::string();
}

// Face with only the tables a PDF needs; the subsetter then also has less
// to do and to load.
hb_face_t* TablesForPdf(hb_face_t* Face) {
  hb_face_t* tables = hb_face_builder_create();
  for (const hb_tag_t tag : PdfFontTables) {
    hb_blob_t* table = hb_face_reference_table(Face, tag);
    hb_face_builder_add_table(tables, tag, table);
    hb_blob_destroy(table);
  }
  return tables;
}

hb_face_t* Subset(hb_face_t* Face, const std::vector<std::uint32_t>& Glyphs) {
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  if (input == nullptr) return nullptr;
  hb_set_t* glyphs = hb_subset_input_glyph_set(input);
  for (const std::uint32_t glyph : Glyphs) hb_set_add(glyphs, glyph);
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
  // Without the layout tables the subsetter also keeps no glyphs that
  // substitutions could reach: the page names every glyph it draws.
  hb_face_t* tables = TablesForPdf(Face);
  hb_face_t* subset = hb_subset_or_fail(tables, input);
  hb_face_destroy(tables);
  hb_subset_input_destroy(input);
  return subset;
}

}  // namespace

TFontProgram MakeFontProgram(hb_face_t* Face, const std::vector<std::uint32_t>& Glyphs) {
  TFontProgram program;
  if (hb_face_t* subset = Subset(Face, Glyphs)) {
    hb_blob_t* blob = hb_face_reference_blob(subset);
    program.Bytes = BlobBytes(blob);
    program.Subset = true;
    hb_blob_destroy(blob);
    hb_face_destroy(subset);
    if (!program.Bytes.empty()) return program;
  }
  program = {};
  hb_blob_t* whole = hb_face_reference_blob(Face);
  if (hb_face_count(whole) == 1) program.Bytes = BlobBytes(whole);
  hb_blob_destroy(whole);
  return program;
}
