#include "platform/windows/uniscribe_shaping.h"

#include <string>
#include <vector>

#include "platform/utf8.h"

namespace {

// A text as UTF-16, with the UTF-8 byte offset of each unit's character
// (and the text's length last), so that glyphs point back into the UTF-8.
struct TUtf16Text {
  std::wstring Units;
  std::vector<std::uint32_t> ByteOffsets;
};

TUtf16Text ToUtf16(std::string_view Utf8Text) {
  TUtf16Text text;
  for (std::size_t at = 0; at < Utf8Text.size();) {
    const auto start = static_cast<std::uint32_t>(at);
    const char32_t c = NextUtf8Character(Utf8Text, at);
    if (c >= 0x10000) {
      text.Units += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      text.Units += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      text.ByteOffsets.insert(text.ByteOffsets.end(), 2, start);
    } else {
      text.Units += static_cast<wchar_t>(c);
      text.ByteOffsets.push_back(start);
    }
  }
  text.ByteOffsets.push_back(static_cast<std::uint32_t>(Utf8Text.size()));
  return text;
}

// Whether the first letter with a direction of its own runs right to left.
bool StartsRightToLeft(const std::wstring& Text) {
  std::vector<WORD> types(Text.size());
  if (!GetStringTypeW(CT_CTYPE2, Text.data(), static_cast<int>(Text.size()), types.data())) return false;
  for (const WORD type : types) {
    if (type == C2_LEFTTORIGHT) return false;
    if (type == C2_RIGHTTOLEFT) return true;
  }
  return false;
}

std::vector<SCRIPT_ITEM> Itemize(const std::wstring& Text) {
  SCRIPT_CONTROL control{};
  SCRIPT_STATE state{};
  state.uBidiLevel = StartsRightToLeft(Text) ? 1 : 0;
  std::vector<SCRIPT_ITEM> items(Text.size() + 2);
  int count = 0;
  while (ScriptItemize(Text.data(), static_cast<int>(Text.size()), static_cast<int>(items.size()) - 1, &control,
                       &state, items.data(), &count) == E_OUTOFMEMORY)
    items.resize(items.size() * 2);
  items.resize(static_cast<std::size_t>(count) + 1);  // the last marks the end of the text
  return items;
}

// The items' order on the line, left to right, as indexes into Items.
std::vector<int> VisualOrder(const std::vector<SCRIPT_ITEM>& Items) {
  const int count = static_cast<int>(Items.size()) - 1;
  std::vector<BYTE> levels(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) levels[static_cast<std::size_t>(i)] = static_cast<BYTE>(Items[static_cast<std::size_t>(i)].a.s.uBidiLevel);
  std::vector<int> order(static_cast<std::size_t>(count));
  if (count > 0 && FAILED(ScriptLayout(count, levels.data(), order.data(), nullptr)))
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  return order;
}

// One run's glyphs as Uniscribe shapes and places them.
struct TRunGlyphs {
  std::vector<WORD> Glyphs;
  std::vector<WORD> Clusters;  // per character: the glyph that starts its cluster
  std::vector<SCRIPT_VISATTR> Attributes;
  std::vector<int> Advances;
  std::vector<GOFFSET> Offsets;
};

bool ShapeRun(HDC Dc, SCRIPT_CACHE& Cache, const wchar_t* Characters, int Count, SCRIPT_ANALYSIS& Analysis,
              TRunGlyphs& Run) {
  Run.Clusters.resize(static_cast<std::size_t>(Count));
  int capacity = Count * 3 / 2 + 16;
  int glyphs = 0;
  for (;;) {
    Run.Glyphs.resize(static_cast<std::size_t>(capacity));
    Run.Attributes.resize(static_cast<std::size_t>(capacity));
    const HRESULT result = ScriptShape(Dc, &Cache, Characters, Count, capacity, &Analysis, Run.Glyphs.data(),
                                       Run.Clusters.data(), Run.Attributes.data(), &glyphs);
    if (result == E_OUTOFMEMORY) {
      capacity *= 2;
    } else if (result == USP_E_SCRIPT_NOT_IN_FONT && Analysis.eScript != SCRIPT_UNDEFINED) {
      Analysis.eScript = SCRIPT_UNDEFINED;  // the font's own character map, without the script's shaping
    } else if (FAILED(result)) {
      return false;
    } else {
      break;
    }
  }
  Run.Glyphs.resize(static_cast<std::size_t>(glyphs));
  Run.Attributes.resize(static_cast<std::size_t>(glyphs));
  Run.Advances.resize(static_cast<std::size_t>(glyphs));
  Run.Offsets.resize(static_cast<std::size_t>(glyphs));
  ABC width{};
  return glyphs == 0 || SUCCEEDED(ScriptPlace(Dc, &Cache, Run.Glyphs.data(), glyphs, Run.Attributes.data(), &Analysis,
                                              Run.Advances.data(), Run.Offsets.data(), &width));
}

// For each glyph of a run, the first character of its cluster. A cluster
// starts at the glyph its characters point to and takes the glyphs up to
// the next cluster's; a right-to-left run's glyphs stand in line order, so
// its clusters reach from there towards the line's start.
std::vector<int> FirstCharacterOfGlyphs(const TRunGlyphs& Run, bool RightToLeft) {
  const int glyphs = static_cast<int>(Run.Glyphs.size());
  std::vector<int> first(static_cast<std::size_t>(glyphs), -1);
  for (std::size_t c = 0; c < Run.Clusters.size(); ++c) {
    const int glyph = Run.Clusters[c];
    if (glyph < glyphs && first[static_cast<std::size_t>(glyph)] < 0) first[static_cast<std::size_t>(glyph)] = static_cast<int>(c);
  }
  if (RightToLeft) {
    for (int g = glyphs - 2; g >= 0; --g)
      if (first[static_cast<std::size_t>(g)] < 0) first[static_cast<std::size_t>(g)] = first[static_cast<std::size_t>(g) + 1];
  } else {
    for (int g = 1; g < glyphs; ++g)
      if (first[static_cast<std::size_t>(g)] < 0) first[static_cast<std::size_t>(g)] = first[static_cast<std::size_t>(g) - 1];
  }
  for (int& c : first)
    if (c < 0) c = 0;
  return first;
}

}  // namespace

TShapedText ShapeWithUniscribe(HDC Dc, SCRIPT_CACHE& Cache, std::string_view Utf8Text) {
  TShapedText shaped;
  if (Utf8Text.empty()) return shaped;
  const TUtf16Text text = ToUtf16(Utf8Text);
  SCRIPT_FONTPROPERTIES properties{};
  properties.cBytes = sizeof properties;
  const WORD missing = SUCCEEDED(ScriptGetFontProperties(Dc, &Cache, &properties)) ? properties.wgDefault : 0;
  const std::vector<SCRIPT_ITEM> items = Itemize(text.Units);
  for (const int i : VisualOrder(items)) {
    const SCRIPT_ITEM& item = items[static_cast<std::size_t>(i)];
    const int start = item.iCharPos;
    const int count = items[static_cast<std::size_t>(i) + 1].iCharPos - start;
    SCRIPT_ANALYSIS analysis = item.a;
    TRunGlyphs run;
    if (count <= 0 || !ShapeRun(Dc, Cache, text.Units.data() + start, count, analysis, run)) continue;
    const bool rightToLeft = analysis.fRTL != 0;
    const std::vector<int> characters = FirstCharacterOfGlyphs(run, rightToLeft);
    for (std::size_t g = 0; g < run.Glyphs.size(); ++g) {
      TShapedGlyph glyph;
      glyph.Glyph = run.Glyphs[g] == missing ? 0 : run.Glyphs[g];
      glyph.Cluster = text.ByteOffsets[static_cast<std::size_t>(start + characters[g])];
      glyph.XAdvance = run.Advances[g];
      glyph.XOffset = run.Offsets[g].du;
      glyph.YOffset = run.Offsets[g].dv;
      glyph.RightToLeft = rightToLeft;
      shaped.push_back(glyph);
    }
  }
  return shaped;
}
