#include "platform/posix/font_files.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <unicode/utf8.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace {

struct TFontSetFree {
  void operator()(FcFontSet* Set) const { FcFontSetDestroy(Set); }
};
struct TPatternFree {
  void operator()(FcPattern* Pattern) const { FcPatternDestroy(Pattern); }
};

// One query's ranking: the faces as fontconfig sorted them, each with the
// characters it has. The font set owns the patterns and their character sets.
struct TRanking {
  std::unique_ptr<FcFontSet, TFontSetFree> Fonts;
  std::vector<const FcPattern*> Faces;  // those the query admits, best first
};

using TQueryKey = std::tuple<std::vector<std::string>, TFontKind, bool, bool, int, bool>;

TQueryKey KeyOf(const TFontQuery& Query) {
  return {Query.Families, Query.Generic, Query.Bold, Query.Italic, Query.PixelSize, Query.TrueTypeOnly};
}

const char* GenericName(TFontKind Generic) {
  switch (Generic) {
    case TFontKind::Serif:
      return "serif";
    case TFontKind::Monospace:
      return "monospace";
    case TFontKind::SansSerif:
      break;
  }
  return "sans-serif";
}

std::string StringOf(const FcPattern* Face, const char* Object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(Face, Object, 0, &value) != FcResultMatch || value == nullptr) return "";
  return reinterpret_cast<const char*>(value);
}

int IntegerOf(const FcPattern* Face, const char* Object, int Default) {
  int value = Default;
  FcPatternGetInteger(Face, Object, 0, &value);
  return value;
}

// A face with TrueType outlines that is drawn as it is: no variable font
// and no named instance of one, whose outlines would not be the instance's.
bool IsPlainTrueType(const FcPattern* Face) {
  if (StringOf(Face, FC_FONTFORMAT) != "TrueType") return false;
  FcBool variable = FcFalse;
  FcPatternGetBool(Face, FC_VARIABLE, 0, &variable);
  return !variable && IntegerOf(Face, FC_INDEX, 0) < 0x10000;
}

std::shared_ptr<TRanking> MakeRanking(const TFontQuery& Query) {
  auto ranking = std::make_shared<TRanking>();
  FcConfig* config = FcConfigGetCurrent();  // loads the configuration and the font caches once
  std::unique_ptr<FcPattern, TPatternFree> pattern(FcPatternCreate());
  for (const std::string& family : Query.Families)
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(GenericName(Query.Generic)));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, Query.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, Query.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  if (Query.PixelSize > 0) FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, Query.PixelSize);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  ranking->Fonts.reset(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
  if (!ranking->Fonts) return ranking;
  for (int i = 0; i < ranking->Fonts->nfont; ++i) {
    const FcPattern* face = ranking->Fonts->fonts[i];
    if (StringOf(face, FC_FILE).empty()) continue;
    if (Query.TrueTypeOnly && !IsPlainTrueType(face)) continue;
    ranking->Faces.push_back(face);
  }
  return ranking;
}

// The rankings made so far: a handful of queries, each a few kilobytes of
// pointers into fontconfig's own caches, kept until the configuration is
// read again.
std::mutex rankingsMutex;
std::map<TQueryKey, std::shared_ptr<const TRanking>> rankings;

// The ranking of Query, made on first use; it stays whole while the
// caller holds it, even if the configuration is read again meanwhile.
std::shared_ptr<const TRanking> RankingOf(const TFontQuery& Query) {
  const std::lock_guard lock(rankingsMutex);
  auto& ranking = rankings[KeyOf(Query)];
  if (!ranking) ranking = MakeRanking(Query);
  return ranking;
}

TFontFile FileOf(const FcPattern* Face) {
  TFontFile file;
  file.Path = StringOf(Face, FC_FILE);
  file.Index = IntegerOf(Face, FC_INDEX, 0);
  file.Family = StringOf(Face, FC_FAMILY);
  file.Bold = IntegerOf(Face, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
  file.Italic = IntegerOf(Face, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
  return file;
}

// The characters a face must have to show Utf8Text: all but the format
// characters. A byte sequence that is no UTF-8 stands for U+FFFD.
std::vector<FcChar32> NeededCharacters(std::string_view Utf8Text) {
  std::vector<FcChar32> needed;
  const auto* text = reinterpret_cast<const std::uint8_t*>(Utf8Text.data());
  const auto length = static_cast<std::int32_t>(Utf8Text.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(text, at, length, c);
    if (c < 0) c = 0xFFFD;
    if (hb_unicode_general_category(hb_unicode_funcs_get_default(), static_cast<hb_codepoint_t>(c)) ==
        HB_UNICODE_GENERAL_CATEGORY_FORMAT)
      continue;
    needed.push_back(static_cast<FcChar32>(c));
  }
  return needed;
}

bool HasAll(const FcPattern* Face, const std::vector<FcChar32>& Characters) {
  if (Characters.empty()) return true;
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(Face, FC_CHARSET, 0, &charset) != FcResultMatch || charset == nullptr) return false;
  for (const FcChar32 c : Characters)
    if (!FcCharSetHasChar(charset, c)) return false;
  return true;
}

}  // namespace

std::vector<TFontFile> RankFontFiles(const TFontQuery& Query) {
  std::vector<TFontFile> files;
  const auto ranking = RankingOf(Query);
  for (const FcPattern* face : ranking->Faces) files.push_back(FileOf(face));
  return files;
}

bool ForEachFontFileCovering(const TFontQuery& Query, std::string_view Utf8Text,
                             const std::function<bool(const TFontFile&)>& Take) {
  const std::vector<FcChar32> needed = NeededCharacters(Utf8Text);
  const auto ranking = RankingOf(Query);
  for (const FcPattern* face : ranking->Faces)
    if (HasAll(face, needed) && Take(FileOf(face))) return true;
  return false;
}

std::optional<TFontFile> FindFontFile(const TFontQuery& Query, std::string_view Utf8Text) {
  std::optional<TFontFile> found;
  ForEachFontFileCovering(Query, Utf8Text, [&found](const TFontFile& File) {
    found = File;
    return true;
  });
  return found;
}

void ReloadFontConfiguration() {
  const std::lock_guard lock(rankingsMutex);
  rankings.clear();  // they hold patterns of the configuration about to go
  FcInitReinitialize();
}
