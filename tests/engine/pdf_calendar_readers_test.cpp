// What outside readers make of the PDF calendar: qpdf finds no fault in
// its structure, and pdftotext reads its texts back. (Linux tools.)

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "calendar/engine/names.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {

using testing_support::RunTool;

using pdf_calendar_testing::PdfCalendarTest;
using testing_support::ReadFile;


TEST_F(PdfCalendarTest, QpdfFindsNoFaultInEitherLayout) {
  for (int weekStart : {0, 1}) {
    for (bool weekends : {false, true}) {
      SCOPED_TRACE("week start " + std::to_string(weekStart) + (weekends ? ", with tiles" : ", no tiles"));
      MakePage(September2024(weekStart, weekends));
      const std::string log = Folder().File("qpdf.log");
      EXPECT_TRUE(RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
      EXPECT_NE(ReadFile(log).find("No syntax or stream encoding errors found"), std::string::npos)
          << ReadFile(log);
    }
  }
}

TEST_F(PdfCalendarTest, PdftotextReadsBackTheTitleAndTheSevenNames) {
  MakePage(September2024(0, true));
  const std::string text = Folder().File("page.txt");
  const std::string log = Folder().File("pdftotext.log");
  ASSERT_TRUE(RunTool("pdftotext -enc UTF-8 '" + Output() + "' '" + text + "'", log)) << ReadFile(log);
  const std::string found = ReadFile(text);
  EXPECT_NE(found.find("September 2024"), std::string::npos) << found;
  for (const std::string& name : EnglishDayNames()) EXPECT_NE(found.find(name), std::string::npos) << name;
  for (const char* day : {"1", "15", "30"}) EXPECT_NE(found.find(day), std::string::npos) << day;
}

}  // namespace
