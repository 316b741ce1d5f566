// The faces the PDF writer embeds: found for a text and a style, their
// measures, their programs, and what happens when a font file cannot be
// read. The fonts are those that scripts/deps installs.

#include "platform/font_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/posix/font_files.h"
#include "platform/posix/shaping_face.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::InChildWithoutRoot;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

constexpr TFontStyle BoldSans{TFontKind::SansSerif, true, false};

TEST(FindFontFaceTest, FindsAFaceWithTheLettersNearestTheStyle) {
  struct Case {
    const char* Text;
    TFontStyle Style;
    const char* PostScriptName;
    bool Bold;
  };
  const Case cases[] = {
      {"\u015broda", BoldSans, "LiberationSans-Bold", true},
      {"\u0441\u0440\u0435\u0434\u0430", {TFontKind::SansSerif, false, true}, "LiberationSans-Italic", false},
      {"\u03a4\u03b5\u03c4\u03ac\u03c1\u03c4\u03b7", {TFontKind::Serif, true, true}, "LiberationSerif-BoldItalic", true},
      {"\u00e7ar\u015famba", {TFontKind::Monospace, false, false}, "LiberationMono", false},
      {"\u05e8\u05d1\u05d9\u05e2\u05d9", BoldSans, "LiberationSans-Bold", true},
      {"\u0627\u0644\u0623\u0631\u0628\u0639\u0627\u0621", BoldSans, "DejaVuSans-Bold", true},
      {"\u6c34\u66dc\u65e5", BoldSans, "IPAGothic", false},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<const TFontFace> face = FindFontFace(c.Text, c.Style);
    ASSERT_NE(face, nullptr) << c.Text;
    EXPECT_EQ(face->Metrics().PostScriptName, c.PostScriptName) << c.Text;
    EXPECT_EQ(face->Metrics().Bold, c.Bold) << c.Text;
  }
}

// The capitals' height is that of Liberation Sans Bold's "H" (the shared
// test checks the other measures).
TEST(FontFaceTest, TheCapHeightIsTheHeightOfTheH) {
  const auto face = FindFontFace("\u015b", BoldSans);
  ASSERT_NE(face, nullptr);
  const std::optional<TFontFile> file = FindFontFile({{"Liberation Sans"}, TFontKind::SansSerif, true, false, 0, true});
  ASSERT_TRUE(file.has_value());
  const auto shaping = LoadShapingFace(*file);
  hb_glyph_extents_t h{};
  ASSERT_TRUE(hb_font_get_glyph_extents(shaping->Font(), shaping->Shape("H").at(0).Glyph, &h));
  EXPECT_EQ(face->Metrics().CapHeight, h.y_bearing);
}

TEST(FontFaceTest, TheProgramIsATrueTypeSubset) {
  const auto face = FindFontFace("\u015b", BoldSans);
  ASSERT_NE(face, nullptr);
  const TShapedText glyphs = face->Shape("\u015broda");
  std::vector<std::uint32_t> ids;
  for (const TShapedGlyph& glyph : glyphs) ids.push_back(glyph.Glyph);
  const TFontProgram program = face->Program(ids);
  EXPECT_TRUE(program.Subset);
  ASSERT_GT(program.Bytes.size(), 4u);
  EXPECT_EQ(program.Bytes.substr(0, 4), std::string("\0\1\0\0", 4));
  EXPECT_LT(program.Bytes.size(), 20000u);

  // Only the tables a PDF reads of a font whose glyphs it names by id.
  hb_blob_t* blob = hb_blob_create(program.Bytes.data(), static_cast<unsigned>(program.Bytes.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* subset = hb_face_create(blob, 0);
  hb_tag_t tags[32];
  unsigned count = 32;
  hb_face_get_table_tags(subset, 0, &count, tags);
  std::set<std::string> names;
  for (unsigned i = 0; i < count; ++i) {
    char name[5] = {};
    hb_tag_to_string(tags[i], name);
    names.insert(name);
  }
  EXPECT_EQ(names, (std::set<std::string>{"glyf", "head", "hhea", "hmtx", "loca", "maxp"}));
  EXPECT_GT(hb_face_get_glyph_count(subset), ids.back());
  hb_face_destroy(subset);
  hb_blob_destroy(blob);
}

// The fonts of a child process: Liberation Sans Bold as a.ttf and DejaVu
// Sans Bold as b.ttf in a folder of their own, which is all fontconfig
// knows of. After fontconfig has listed them, Break spoils some; then
// the face found for a Polish word (Liberation's by preference) is named.
// The child gives up root, so that a file without read rights cannot be
// read. No file may appear in the temporary folder.
std::string FaceFoundAfter(const std::function<void(const std::string& Folder)>& Break) {
  TempFolder folder;
  const std::string fonts = folder.File("fonts");
  const std::string temporary = folder.File("tmp");
  std::filesystem::create_directory(fonts);
  std::filesystem::create_directory(temporary);
  for (const std::string& path : {folder.Path(), fonts, temporary})
    std::filesystem::permissions(path, std::filesystem::perms::all);
  const auto source = [](const char* Family) {
    const std::optional<TFontFile> file = FindFontFile({{Family}, TFontKind::SansSerif, true, false, 0, true});
    return file ? ReadFile(file->Path) : std::string();
  };
  const std::string liberation = source("Liberation Sans");
  const std::string dejaVu = source("DejaVu Sans");
  const std::string config = folder.File("fonts.conf");
  WriteFile(config, "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" + fonts + "</dir>\n<cachedir>" +
                        folder.File("cache") + "</cachedir>\n</fontconfig>\n");

  return InChildWithoutRoot([&]() -> std::string {
    WriteFile(fonts + "/a.ttf", liberation);
    WriteFile(fonts + "/b.ttf", dejaVu);
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    setenv("TMPDIR", temporary.c_str(), 1);
    ReloadFontConfiguration();
    const std::vector<TFontFile> ranked =
        RankFontFiles({{"Liberation Sans"}, TFontKind::SansSerif, true, false, 0, true});
    if (ranked.size() != 2 || ranked[0].Path != fonts + "/a.ttf") return "fontconfig did not list the two files";
    Break(fonts);
    const auto face = FindFontFace("\u015broda", BoldSans);
    if (!std::filesystem::is_empty(temporary)) return "a temporary file was made";
    return face ? face->Metrics().PostScriptName : "no face";
  });
}

TEST(FindFontFaceTest, AFontFileThatCannotBeReadGivesWayToTheNext) {
  struct Case {
    const char* Name;
    std::function<void(const std::string&)> Break;
    const char* Expected;
  };
  const Case cases[] = {
      {"nothing spoilt", [](const std::string&) {}, "LiberationSans-Bold"},
      {"no read rights", [](const std::string& f) { chmod((f + "/a.ttf").c_str(), 0); }, "DejaVuSans-Bold"},
      {"emptied", [](const std::string& f) { WriteFile(f + "/a.ttf", ""); }, "DejaVuSans-Bold"},
      {"no font in it", [](const std::string& f) { WriteFile(f + "/a.ttf", std::string(70000, 'x')); },
       "DejaVuSans-Bold"},
      {"removed", [](const std::string& f) { std::filesystem::remove(f + "/a.ttf"); }, "DejaVuSans-Bold"},
      {"both unreadable",
       [](const std::string& f) {
         chmod((f + "/a.ttf").c_str(), 0);
         chmod((f + "/b.ttf").c_str(), 0);
       },
       "no face"},
  };
  for (const Case& c : cases) EXPECT_EQ(FaceFoundAfter(c.Break), c.Expected) << c.Name;
}

}  // namespace
