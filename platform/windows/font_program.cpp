/*
 * A subset is trusted here only after comparison: the glyph list is packaged first, then the
 * package's outlines are matched byte for byte against those GDI returns for the face. Any
 * mismatch discards the package, and the face's own tables are joined into a font instead. No
 * state is kept between calls.
 */
#include "platform/windows/font_program.h"

#include <fontsub.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/font_rules.h"
#include "platform/windows/font_tables.h"

namespace {

// CreateFontPackage gets its output buffer through these three, so the buffer comes from malloc
// and Package can release it with std::free.
void* __cdecl Allocate(std::size_t Size) { return std::malloc(Size); }
void* __cdecl Reallocate(void* Block, std::size_t Size) { return std::realloc(Block, Size); }
void __cdecl Free(void* Block) { std::free(Block); }

// The face's outlines as GDI reads them.
struct TOutlines {
  std::string Head;
  std::string Loca;
  std::string Glyf;
};

// The font subsetting API's package of the face: a font of its own that
// keeps the listed glyphs under their ids.
std::string Package(const TGdiFont& Font, const std::vector<unsigned short>& Keep) {
  // Table offsets inside a collection count from the start of the collection, so a face taken from
  // one must be passed as the whole collection plus its index. A face that cannot be found there
  // gives an empty package, which the caller's check rejects.
  const std::string collection = Font.Data(TableTag("ttcf"));
  const std::string face = Font.Data(0);
  std::optional<int> index = 0;
  if (!collection.empty()) index = FaceIndexInCollection(collection, face);
  if (!index) return "";
  const std::string& source = collection.empty() ? face : collection;
  unsigned char* package = nullptr;
  ULONG size = 0;
  ULONG written = 0;
  const auto flags = static_cast<unsigned short>(TTFCFP_FLAGS_SUBSET | TTFCFP_FLAGS_GLYPHLIST |
                                                 (collection.empty() ? 0 : TTFCFP_FLAGS_TTC));
  const ULONG result = CreateFontPackage(
      reinterpret_cast<const unsigned char*>(source.data()), static_cast<ULONG>(source.size()), &package, &size,
      &written, flags, static_cast<unsigned short>(*index), TTFCFP_SUBSET, TTFCFP_LANG_KEEP_ALL, TTFCFP_MS_PLATFORMID,
      TTFCFP_UNICODE_CHAR_SET, Keep.data(), static_cast<unsigned short>(Keep.size()), Allocate, Reallocate, Free,
      nullptr);
  std::string bytes;
  // The written length is checked against the buffer's size before copying. The buffer is freed on
  // failure too; freeing null does nothing.
  if (result == 0 && package != nullptr && written <= size) bytes.assign(reinterpret_cast<const char*>(package), written);
  std::free(package);
  return bytes;
}

// Whether Package is one font that holds each of Glyphs under its id with
// the outline it has in the face, and has less outline data than the face.
bool IsSubsetKeepingIds(std::string_view Package, const TOutlines& Face, const std::vector<unsigned short>& Glyphs) {
  if (!IsSingleTrueTypeFont(Package)) return false;
  const auto head = FontTable(Package, TableTag("head"));
  const auto loca = FontTable(Package, TableTag("loca"));
  const auto glyf = FontTable(Package, TableTag("glyf"));
  if (!head || !loca || !glyf || glyf->size() >= Face.Glyf.size()) return false;
  // An empty outline, such as a space's, is a match when both sides are empty. An id that the face
  // itself lacks fails the test, so one such glyph leads to the whole face.
  return std::all_of(Glyphs.begin(), Glyphs.end(), [&](unsigned short Glyph) {
    const auto kept = GlyphOutline(*head, *loca, *glyf, Glyph);
    const auto original = GlyphOutline(Face.Head, Face.Loca, Face.Glyf, Glyph);
    return kept && original && *kept == *original;
  });
}

}  // namespace

TFontProgram MakeFontProgram(const TGdiFont& Font, const std::vector<std::uint32_t>& Glyphs) {
  const TOutlines face{Font.Data(TableTag("head")), Font.Data(TableTag("loca")), Font.Data(TableTag("glyf"))};
  if (face.Head.empty() || face.Loca.empty() || face.Glyf.empty()) return {};
  // The list starts with glyph 0 and ends up sorted without duplicates: 7, 3, 7 and 70000 become
  // 0, 3, 7, the last dropped because it does not fit 16 bits.
  std::vector<unsigned short> keep{0};
  for (const std::uint32_t glyph : Glyphs)
    if (glyph <= 0xFFFF) keep.push_back(static_cast<unsigned short>(glyph));
  std::sort(keep.begin(), keep.end());
  keep.erase(std::unique(keep.begin(), keep.end()), keep.end());

  TFontProgram program;
  program.Bytes = Package(Font, keep);
  if (IsSubsetKeepingIds(program.Bytes, face, keep)) {
    program.Subset = true;
    return program;
  }
  std::vector<std::pair<std::uint32_t, std::string>> tables;
  for (const std::uint32_t tag : PdfFontTables) {
    std::string table = Font.Data(tag);
    if (table.empty()) return {};
    tables.emplace_back(tag, std::move(table));
  }
  return {FontFromTables(std::move(tables)), false};
}
