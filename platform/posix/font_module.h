#pragma once
// The installed fonts on Linux are reached through a module of their own,
// libdayloom-fonts.so, loaded the first time a text needs a font that has
// its letters, or Unicode's case rules: fontconfig, HarfBuzz and ICU take
// several milliseconds to load, which a program that makes an English
// calendar, or one in code page 1252, should not pay at start-up.
//
// The module hands its services out through one C entry point; the
// platform layer (font_module_loader.cpp) finds it beside the program, as
// installed, or in the build tree, and answers FindFontFace through it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/font_source.h"

struct TFontModule {
  // As FindFontFace (platform/font_source.h).
  std::shared_ptr<const TFontFace> (*FindFontFace)(std::string_view Utf8Text, const TFontStyle& Style);
  // As WithCapitalFirstLetter (platform/title_case.h).
  std::string (*WithCapitalFirstLetter)(std::string_view Utf8Text, const std::string& Locale);
};

// The module's entry point: extern "C" const TFontModule* DayloomFontModule().
inline constexpr char FontModuleEntry[] = "DayloomFontModule";

// The module's own implementations (font_source.cpp, title_case.cpp).
std::shared_ptr<const TFontFace> FindInstalledFontFace(std::string_view Utf8Text, const TFontStyle& Style);
std::string CapitalFirstLetterWithIcu(std::string_view Utf8Text, const std::string& Locale);
