// Calendar files are read whatever letters their names hold: accented,
// Cyrillic, Greek and CJK names, in a folder named in another script, with
// the message of a missing one naming it as given. On Windows none of these
// fits the ANSI code page of an English system (1252) but the accented one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calendar/events/event_sources.h"
#include "calendar/events/source_text.h"
#include "tests/support/test_support.h"

namespace {

// The test's own way to a file of that name: std::filesystem reads UTF-8
// from a u8string on both systems.
std::filesystem::path PathOf(const std::string& Utf8) {
  return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

void WriteAt(const std::string& Utf8Path, const std::string& Text) {
  std::ofstream File(PathOf(Utf8Path), std::ios::binary);
  File << Text;
  ASSERT_TRUE(File.good()) << Utf8Path;
}

struct TNameCase {
  const char* Script;
  const char* Folder;
  const char* File;
};

const TNameCase NameCases[] = {
    {"accented", "calendars", "F\xC3\xAAte.ics"},                                             // Fête
    {"Cyrillic", "calendars", "\xD0\xA1\xD0\xB5\xD0\xBC\xD1\x8C\xD1\x8F.ics"},                    // Семья
    {"Greek", "calendars",
     "\xCE\x9F\xCE\xB9\xCE\xBA\xCE\xBF\xCE\xB3\xCE\xAD\xCE\xBD\xCE\xB5\xCE\xB9\xCE\xB1.ics"},   // Οικογένεια
    {"CJK", "calendars", "\xE5\xAE\xB6\xE6\x97\x8F\xE3\x81\xAE\xE4\xBA\x88\xE5\xAE\x9A.ics"},  // 家族の予定
    {"a folder in Cyrillic and CJK",
     "\xD0\x9A\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xB4\xD0\xB0\xD1\x80\xD0\xB8 \xE6\x97\xA5\xE5\x8E\x86",  // Календари 日历
     "family.ics"},
};

TEST(SourceFileNamesTest, EveryNameIsReadAndAMissingOneIsNamedAsGiven) {
  const testing_support::TempFolder Work;
  for (const TNameCase& Case : NameCases) {
    SCOPED_TRACE(Case.Script);
    const std::string Folder = Work.File(Case.Folder);
    std::filesystem::create_directories(PathOf(Folder));
    const std::string Path = Folder + testing_support::PathSeparator + Case.File;
    const std::string Text = std::string("BEGIN:VCALENDAR\r\nX-NAME:") + Case.File + "\r\nEND:VCALENDAR\r\n";
    WriteAt(Path, Text);
    EXPECT_EQ(SourceText(Path), Text);

    const std::string Missing = Folder + testing_support::PathSeparator + "old " + Case.File;
    try {
      SourceText(Missing);
      ADD_FAILURE() << "a missing file was read";
    } catch (const EEventSourceError& Error) {
      EXPECT_EQ(std::string(Error.what()), Missing + ": No such file or directory");
    }
  }
}

}  // namespace
