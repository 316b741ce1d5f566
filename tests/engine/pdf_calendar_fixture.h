#pragma once
// Helpers for the PDF calendar's tests: a fixture that makes pages in a
// fresh folder (also the current directory, where the tiles wait) with a
// fixed clock and a screen of a chosen resolution, and readers that pick
// the written page apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/engine/calendar_options.h"
#include "calendar/engine/calendar_request.h"
#include "calendar/engine/names.h"
#include "platform/bitmap.h"
#include "platform/component.h"
#include "tests/engine/september_2024.h"
#include "tests/support/test_support.h"

namespace pdf_calendar_testing {

// The lines of a page's content stream, without their CR LF: object 2 for
// the first page, 2k for page k.
std::vector<std::string> ContentLines(const std::string& Pdf, int Object = 2);

// The texts drawn in embedded fonts on the first page, in the order they
// are drawn, read back as a reader extracts them: each glyph through its
// font's ToUnicode map, glyphs in the order they stand on the line. UTF-8.
std::vector<std::string> EmbeddedTexts(const std::string& Pdf);

// How often Needle occurs in Text.
int CountOf(const std::string& Text, const std::string& Needle);

using testing_support::Entries;

class PdfCalendarTest : public ::testing::Test {
 protected:
  PdfCalendarTest();
  ~PdfCalendarTest() override;

  // The screen's pixels per inch, both ways, from now on.
  void SetScreenDpi(int Dpi);

  // Writes the page of Request to Output() with a title TitleWidth pixels
  // wide, and returns the file's bytes. The names are in CodePage.
  std::string MakePage(const CalendarRequest& Request, int TitleWidth = 100,
                       const DayNameTable& DayNames = EnglishDayNames(),
                       const MonthNameTable& MonthNames = EnglishMonthNames(), const CalendarOptions& Options = {},
                       int CodePage = WesternCodePage);
  // Writes the English page of Request with a title 100 pixels wide and a
  // new weekend tile to Path, the writer owned by Owner. For the pages
  // that fail, or go elsewhere than Output().
  static void WritePage(const CalendarRequest& Request, const std::string& Path, TComponent* Owner = nullptr);

  std::string Output() const { return FFolder.File("calendar.pdf"); }
  const testing_support::TempFolder& Folder() const { return FFolder; }

 private:
  testing_support::TempFolder FFolder;
  testing_support::ScopedCurrentDir FCurrentDir{FFolder.Path()};
};

}  // namespace pdf_calendar_testing
