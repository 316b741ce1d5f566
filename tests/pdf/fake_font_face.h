#pragma once
// A font face for the embedded-font tests that needs no installed font:
// an em of 1000 units, every glyph 500 wide unless told otherwise, and a
// program that is the glyph ids it was asked for, spelt out.

#include <map>
#include <memory>
#include <string>

#include "platform/font_source.h"

namespace pdf_testing {

class TFakeFontFace : public TFontFace {
 public:
  TFakeFontFace() {
    FMetrics.UnitsPerEm = 1000;
    FMetrics.Ascent = 900;
    FMetrics.Descent = -200;
    FMetrics.CapHeight = 700;
    FMetrics.XMin = -100;
    FMetrics.YMin = -250;
    FMetrics.XMax = 1200;
    FMetrics.YMax = 950;
    FMetrics.Weight = 700;
    FMetrics.Bold = true;
    FMetrics.PostScriptName = "Fake Sans-Bold";
  }

  TFontMetrics& MutableMetrics() { return FMetrics; }
  void SetAdvance(std::uint32_t Glyph, int Advance) { FAdvances[Glyph] = Advance; }

  const TFontMetrics& Metrics() const override { return FMetrics; }
  TShapedText Shape(std::string_view) const override { return {}; }
  int GlyphAdvance(std::uint32_t Glyph) const override {
    const auto found = FAdvances.find(Glyph);
    return found != FAdvances.end() ? found->second : 500;
  }
  TFontProgram Program(const std::vector<std::uint32_t>& Glyphs) const override {
    std::string bytes;
    for (const std::uint32_t glyph : Glyphs) bytes += "<" + std::to_string(glyph) + ">";
    return {bytes, true};
  }

 private:
  TFontMetrics FMetrics;
  std::map<std::uint32_t, int> FAdvances;
};

}  // namespace pdf_testing
