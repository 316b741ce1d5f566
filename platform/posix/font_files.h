#pragma once
// The installed font files, found with fontconfig: ranked for wanted
// families and a style, and the first of them that has every character of
// a text. The PDF writer looks up its embedded fonts here, and the window
// font's text measure its file.
//
// The ranking of one query is made once per process and kept.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_source.h"

// One face of an installed font file (a collection file holds several).
struct TFontFile {
  std::string Path;
  int Index = 0;        // of the face in the file
  std::string Family;   // the family's first name, as fontconfig gives it
  bool Bold = false;    // the face is drawn bold (semibold and heavier)
  bool Italic = false;  // italic or oblique
};

struct TFontQuery {
  std::vector<std::string> Families;  // wanted first, best first; need not be installed
  TFontKind Generic = TFontKind::SansSerif;  // the kind of family that fills in after them
  bool Bold = false;
  bool Italic = false;
  int PixelSize = 0;           // for fonts made for one size; 0 when any size will do
  bool TrueTypeOnly = false;   // only faces with TrueType outlines ("glyf"), no variable fonts
};

// Every installed face, best match for Query first, as fontconfig sorts
// them (families, then style, then the rest).
std::vector<TFontFile> RankFontFiles(const TFontQuery& Query);

// Calls Take with each ranked face that has every character of Utf8Text,
// best first, until Take returns true; returns whether one did. Format
// characters (joiners, direction marks) need not be in the face: shaping
// handles them without a glyph. An empty text is in every face.
bool ForEachFontFileCovering(const TFontQuery& Query, std::string_view Utf8Text,
                             const std::function<bool(const TFontFile&)>& Take);

// The best ranked face that has every character of Utf8Text; none when no
// installed face has them all.
std::optional<TFontFile> FindFontFile(const TFontQuery& Query, std::string_view Utf8Text = {});

// Reads fontconfig's configuration and the installed fonts again (as
// FONTCONFIG_FILE and the configuration files now say) and forgets the
// rankings made so far: for fonts installed or removed while the program
// runs. Files found earlier stay valid.
void ReloadFontConfiguration();
