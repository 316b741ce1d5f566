// FindFontFace on Windows: GDI finds the faces and reads their files,
// Uniscribe shapes with them, and the font-subsetting API cuts them down.

#include "platform/font_source.h"

#include <windows.h>
#include <usp10.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <mutex>
#include <tuple>

#include "platform/face_cache.h"
#include "platform/font_rules.h"
#include "platform/windows/font_metrics.h"
#include "platform/windows/font_program.h"
#include "platform/windows/font_tables.h"
#include "platform/windows/gdi_font.h"
#include "platform/windows/uniscribe_shaping.h"
#include "platform/windows/wide_text.h"

namespace {

// The em GDI is first asked for, before the face's own is known; faces
// are measured at about this size or larger.
constexpr int ProbeEm = 2048;

// One face of a family in a style, made a whole multiple of its em's units
// high, so that GDI and Uniscribe measure in (a multiple of) the face's
// own units. A face with a small em is made larger: GDI fits its
// outlines and widths to whole pixels, which at 256 pixels to the em
// already moves widths by a unit. GDI's device context and Uniscribe's
// cache serve one caller at a time.
class TGdiFontFace : public TFontFace {
 public:
  // The face GDI gives for Family in Style, when it is that family's (GDI
  // takes another family for one it does not have) and has TrueType
  // outlines; nullptr otherwise.
  static std::shared_ptr<TGdiFontFace> Load(const std::wstring& Family, const TFontStyle& Style);

  ~TGdiFontFace() override { ScriptFreeCache(&FCache); }

  const TFontMetrics& Metrics() const override { return FMetrics; }
  TShapedText Shape(std::string_view Utf8Text) const override {
    TShapedText glyphs;
    {
      const std::lock_guard lock(FMutex);
      glyphs = ShapeWithUniscribe(FFont->Dc(), FCache, Utf8Text);
    }
    if (FScale > 1) {
      const auto units = [this](std::int32_t Pixels) {
        return static_cast<std::int32_t>(std::lround(Pixels / static_cast<double>(FScale)));
      };
      for (TShapedGlyph& glyph : glyphs) {
        glyph.XAdvance = units(glyph.XAdvance);
        glyph.XOffset = units(glyph.XOffset);
        glyph.YOffset = units(glyph.YOffset);
      }
    }
    return glyphs;
  }
  int GlyphAdvance(std::uint32_t Glyph) const override {
    if (FAdvances.empty()) return 0;
    return FAdvances[std::min<std::size_t>(Glyph, FAdvances.size() - 1)];  // the last advance repeats
  }
  TFontProgram Program(const std::vector<std::uint32_t>& Glyphs) const override {
    const std::lock_guard lock(FMutex);
    return MakeFontProgram(*FFont, Glyphs);
  }

  bool HasGlyphsFor(const std::wstring& Text) const {
    const std::lock_guard lock(FMutex);
    return FFont->HasGlyphsFor(Text);
  }

 private:
  TGdiFontFace(std::unique_ptr<TGdiFont> Font, int UnitsPerEm, int Scale)
      : FFont(std::move(Font)), FScale(Scale), FMetrics(ReadFontMetrics(*FFont, UnitsPerEm, Scale)) {
    // The advance widths of the "hmtx" table: one per glyph up to the
    // count "hhea" gives, the last of them for every glyph after.
    const std::string hhea = FFont->Data(TableTag("hhea"));
    const std::string hmtx = FFont->Data(TableTag("hmtx"));
    const std::size_t count = UnsignedAt(hhea, 34, 2);
    for (std::size_t i = 0; i < count && 4 * i + 2 <= hmtx.size(); ++i)
      FAdvances.push_back(static_cast<int>(UnsignedAt(hmtx, 4 * i, 2)));
  }

  std::unique_ptr<TGdiFont> FFont;
  int FScale;
  TFontMetrics FMetrics;
  std::vector<int> FAdvances;
  mutable SCRIPT_CACHE FCache = nullptr;
  mutable std::mutex FMutex;
};

bool SameName(const std::wstring& A, const std::wstring& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](wchar_t a, wchar_t b) {
           return std::towlower(a) == std::towlower(b);
         });
}

std::shared_ptr<TGdiFontFace> TGdiFontFace::Load(const std::wstring& Family, const TFontStyle& Style) {
  auto probe = std::make_unique<TGdiFont>(Family, Style.Bold, Style.Italic, ProbeEm);
  if (!probe->Valid() || !SameName(probe->FaceName(), Family) || probe->Data(TableTag("glyf")).empty()) return nullptr;
  const int unitsPerEm = static_cast<int>(UnsignedAt(probe->Data(TableTag("head")), 18, 2));
  if (unitsPerEm < 16 || unitsPerEm > 16384) return nullptr;
  const int scale = std::max(1, ProbeEm / unitsPerEm);
  auto font = unitsPerEm * scale == ProbeEm
                  ? std::move(probe)
                  : std::make_unique<TGdiFont>(Family, Style.Bold, Style.Italic, unitsPerEm * scale);
  if (!font->Valid()) return nullptr;
  return std::shared_ptr<TGdiFontFace>(new TGdiFontFace(std::move(font), unitsPerEm, scale));
}

// The families whose widths are those of Helvetica, Times and Courier,
// which the page asks for: Windows' own, then the Liberation families
// made to the same widths (which wine finds among the system's fonts).
std::vector<std::wstring> PreferredFamilies(TFontKind Kind) {
  switch (Kind) {
    case TFontKind::Serif:
      return {L"Times New Roman", L"Liberation Serif"};
    case TFontKind::Monospace:
      return {L"Courier New", L"Liberation Mono"};
    case TFontKind::SansSerif:
      break;
  }
  return {L"Arial", L"Liberation Sans"};
}

struct TInstalledFamily {
  std::wstring Name;
  TFontKind Kind = TFontKind::SansSerif;
};

int CALLBACK AddFamily(const LOGFONTW* Font, const TEXTMETRICW*, DWORD Type, LPARAM Families) {
  if ((Type & TRUETYPE_FONTTYPE) == 0 || Font->lfFaceName[0] == L'@') return 1;  // '@': set vertically
  TInstalledFamily family{Font->lfFaceName};
  if ((Font->lfPitchAndFamily & 0x03) == FIXED_PITCH || (Font->lfPitchAndFamily & 0xF0) == FF_MODERN) {
    family.Kind = TFontKind::Monospace;
  } else if ((Font->lfPitchAndFamily & 0xF0) == FF_ROMAN) {
    family.Kind = TFontKind::Serif;
  }
  auto& families = *reinterpret_cast<std::vector<TInstalledFamily>*>(Families);
  const bool known = std::any_of(families.begin(), families.end(),
                                 [&family](const TInstalledFamily& f) { return f.Name == family.Name; });
  if (!known) families.push_back(family);
  return 1;
}

// The installed TrueType families, by name; listed once per process.
const std::vector<TInstalledFamily>& InstalledFamilies() {
  static const std::vector<TInstalledFamily> families = [] {
    std::vector<TInstalledFamily> found;
    HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTW all{};
    all.lfCharSet = DEFAULT_CHARSET;
    if (dc != nullptr) {
      EnumFontFamiliesExW(dc, &all, AddFamily, reinterpret_cast<LPARAM>(&found), 0);
      DeleteDC(dc);
    }
    std::sort(found.begin(), found.end(),
              [](const TInstalledFamily& a, const TInstalledFamily& b) { return a.Name < b.Name; });
    return found;
  }();
  return families;
}

// The families to try for Kind, best first: the preferred ones, then the
// installed families of the same kind, then all the others.
std::vector<std::wstring> FamiliesFor(TFontKind Kind) {
  std::vector<std::wstring> families = PreferredFamilies(Kind);
  for (const bool sameKind : {true, false})
    for (const TInstalledFamily& family : InstalledFamilies())
      if ((family.Kind == Kind) == sameKind && std::find(families.begin(), families.end(), family.Name) == families.end())
        families.push_back(family.Name);
  return families;
}

// One face per family and style for the process, so that texts in the
// same face share one embedded font; a family without a usable face is
// remembered as none.
std::shared_ptr<const TGdiFontFace> FaceOf(const std::wstring& Family, const TFontStyle& Style) {
  static TFaceCache<std::tuple<std::wstring, bool, bool>, TGdiFontFace> faces(TFailedFace::Remembered);
  return faces.Get({Family, Style.Bold, Style.Italic}, [&] { return TGdiFontFace::Load(Family, Style); });
}

// Characters that need no glyph of their own: shaping handles joiners,
// direction marks and the like without one.
bool IsFormatCharacter(wchar_t c) {
  return c == 0x00AD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF;
}

// The characters of Utf8Text a face must have a glyph for, in UTF-16;
// those outside the first plane are left to the shaping check.
std::wstring NeededCharacters(std::string_view Utf8Text) {
  std::wstring wide = Utf8ToWide(Utf8Text);
  std::erase_if(wide, [](wchar_t c) { return IsFormatCharacter(c) || (c >= 0xD800 && c <= 0xDFFF); });
  return wide;
}

}  // namespace

std::shared_ptr<const TFontFace> FindFontFace(std::string_view Utf8Text, const TFontStyle& Style) {
  const std::wstring needed = NeededCharacters(Utf8Text);
  for (const std::wstring& family : FamiliesFor(Style.Kind)) {
    const std::shared_ptr<const TGdiFontFace> face = FaceOf(family, Style);
    if (face && face->HasGlyphsFor(needed) && ShapesWithoutMissingGlyphs(*face, Utf8Text)) return face;
  }
  return nullptr;
}
