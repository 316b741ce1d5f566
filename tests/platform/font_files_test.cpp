// Finding installed font files with fontconfig. The fonts are those that
// scripts/deps installs: Liberation, DejaVu, IPAGothic and Garuda.

#include "platform/posix/font_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The two flags after the kind are bold and italic, so this asks for bold upright.
TFontQuery BoldSans() { return {{"Liberation Sans"}, TFontKind::SansSerif, true, false, 0, true}; }

TEST(FindFontFileTest, TakesTheBestRankedFaceThatHasEveryCharacter) {
  struct Case {
    const char* Why;
    TFontQuery Query;
    const char* Text;
    const char* Family;
    const char* FileName;
  };
  // The rows with BoldSans() differ only in their text, so the characters alone decide the face.
  // Having all of them outranks both family and weight: the Japanese row asks for bold and accepts
  // a regular face.
  const Case cases[] = {
      {"Latin", BoldSans(), "Grudzie\u0144 \u015broda", "Liberation Sans", "LiberationSans-Bold.ttf"},
      {"Greek", BoldSans(), "\u0399\u03b1\u03bd\u03bf\u03c5\u03ac\u03c1\u03b9\u03bf\u03c2", "Liberation Sans",
       "LiberationSans-Bold.ttf"},
      {"Cyrillic", BoldSans(), "\u042f\u043d\u0432\u0430\u0440\u044c", "Liberation Sans", "LiberationSans-Bold.ttf"},
      {"Arabic: Liberation has none", BoldSans(), "\u064a\u0646\u0627\u064a\u0631", "DejaVu Sans",
       "DejaVuSans-Bold.ttf"},
      {"Japanese: a regular face where no bold one has the letters", BoldSans(), "\u65e5\u66dc\u65e5", "IPAGothic",
       "fonts-japanese-gothic.ttf"},
      {"Thai", BoldSans(), "\u0e21\u0e01\u0e23\u0e32\u0e04\u0e21", "Garuda", "Garuda-Bold.ttf"},
      {"an isolate mark is a format character no face needs", BoldSans(), "\u2066Maj\u2069", "Liberation Sans",
       "LiberationSans-Bold.ttf"},
      {"the window font, which is not installed, falls back to Liberation Sans",
       {{"MS Sans Serif", "Liberation Sans"}, TFontKind::SansSerif, false, false, 13, false},
       "Use localized names of days and months", "Liberation Sans", "LiberationSans-Regular.ttf"},
      {"serif italic", {{"Liberation Serif"}, TFontKind::Serif, false, true, 0, true}, "\u017c", "Liberation Serif",
       "LiberationSerif-Italic.ttf"},
      {"monospace", {{"Liberation Mono"}, TFontKind::Monospace, true, false, 0, true}, "\u0436",
       "Liberation Mono", "LiberationMono-Bold.ttf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Why);
    const std::optional<TFontFile> file = FindFontFile(c.Query, c.Text);
    // Must stop the test, since the lines below read the optional's value.
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Family, c.Family);
    // Only the file name is compared, because the folder depends on how the fonts were installed.
    EXPECT_EQ(std::filesystem::path(file->Path).filename(), c.FileName) << file->Path;
    // The expected weight is read from the file name: LiberationSans-Bold.ttf gives true,
    // fonts-japanese-gothic.ttf false, although that row asked for bold.
    EXPECT_EQ(file->Bold, std::string(c.FileName).find("Bold") != std::string::npos);
  }
}

TEST(FindFontFileTest, APrivateUseCharacterIsInNoFace) {
  // One character without a glyph is enough to refuse the whole text, though "Maj " alone would be
  // covered.
  EXPECT_FALSE(FindFontFile(BoldSans(), "Maj \ue000").has_value());
  // The callback would take any face, so false means that none was offered.
  EXPECT_FALSE(ForEachFontFileCovering(BoldSans(), "\ue000", [](const TFontFile&) { return true; }));
}

TEST(FindFontFileTest, GoesOnToTheNextCoveringFaceWhileTheCallerRefusesOne) {
  std::vector<std::string> offered;
  const bool taken = ForEachFontFileCovering(BoldSans(), "\u044f", [&offered](const TFontFile& File) {
    offered.push_back(File.Family);
    // Refuses the first two faces and takes the third. A count of exactly 3 below shows that the
    // search went on after a refusal and stopped once a face was taken.
    return offered.size() == 3;
  });
  EXPECT_TRUE(taken);
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[0], "Liberation Sans");
}

// Only faces with TrueType outlines: every file begins with the tag of a
// TrueType font (0x00010000 or "true") or of a collection of them ("ttcf").
TEST(RankFontFilesTest, TrueTypeOnlyGivesNoFileWithOtherOutlines) {
  // No text is given here, so the list is not narrowed by characters.
  const std::vector<TFontFile> files = RankFontFiles(BoldSans());
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files.front().Family, "Liberation Sans");
  for (const TFontFile& file : files) {
    std::ifstream in(file.Path, std::ios::binary);
    // A file that cannot be opened leaves four zero bytes, which match none of the tags, so it
    // fails the check.
    std::string tag(4, '\0');
    in.read(tag.data(), 4);
    // The length 4 is needed because the tag starts with a null, which would otherwise end the
    // literal at once. A font with CFF outlines starts with "OTTO" and fails.
    EXPECT_TRUE(tag == std::string("\0\1\0\0", 4) || tag == "true" || tag == "ttcf") << file.Path;
  }
}

}  // namespace
