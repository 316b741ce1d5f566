// "Create and view": the request read from the controls goes to the engine,
// the calendar is saved in the document folder and opened; with the PDF
// box ticked the hidden button makes the PDF page instead and the HTML path
// does not run at all.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/html_calendar.h"
#include "calendar/engine/pdf_calendar.h"
#include "calendar/engine/product.h"
#include "platform/window_font.h"
#include "tests/form/form_fixture.h"

namespace {

using CreateAndViewTest = FormTest;

struct ChoiceCase {
  const char* Label;
  int Month;
  std::string YearText;
  int WeekStart;
  bool ColorWeekends;
  bool Localized;
  CalendarRequest Expected;  // written out, not read back from the window
};

TEST_F(CreateAndViewTest, WritesTheEnginesBytesForTheChosenRequestAndOpensThem) {
  const ChoiceCase Cases[] = {
      {"September 2024, Monday, coloured", 8, "2024", 0, true, false, {8, 2024, 0, true, false, false}},
      {"February 2000, Sunday, French names", 1, "2000", 1, false, true, {1, 2000, 1, false, true, false}},
      {"no number in the year field", 11, "abcd", 1, false, false, {11, 1900, 1, false, false, false}},
      {"no week start selected", 0, "2100", -1, true, false, {0, 2100, -1, true, false, false}},
  };
  Window->Logic.Activated();
  const std::string Path = DocumentFolder() + "calendar.html";
  for (const ChoiceCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    Opened.clear();
    Window->Month = Case.Month;
    Window->Year = Case.YearText;
    Window->WeekStart = Case.WeekStart;
    Window->CheckBox1 = Case.ColorWeekends;
    Window->CheckBox2 = Case.Localized;

    Window->Logic.Run(&TFormLogic::Button1Click);

    ASSERT_TRUE(Window->Errors.empty()) << Window->Errors[0].Text;
    const RegionalNames& Regional = GetRegionalNames();
    EXPECT_EQ(testing_support::ReadFile(Path),
              BuildHtmlCalendar(Case.Expected, FillCalendarNames(Case.Localized, Regional), "c0c0c0"));
    EXPECT_EQ(Opened, std::vector<std::string>{Path});
  }
  EXPECT_EQ(Window->Button3Clicks, 0);
}

TEST_F(CreateAndViewTest, NamesFollowTheLocalizedBoxAtEachCalendar) {
  Window->Logic.Activated();
  Window->CheckBox2 = true;
  Window->Logic.Run(&TFormLogic::Button1Click);
  EXPECT_EQ(Window->Logic.DayNames()[1], "lundi");
  EXPECT_EQ(Window->Logic.MonthNames()[1], "F\xe9vrier");
  Window->CheckBox2 = false;
  Window->Logic.Run(&TFormLogic::Button1Click);
  EXPECT_EQ(Window->Logic.DayNames()[1], "Monday");
  EXPECT_EQ(Window->Logic.MonthNames()[1], "February");
}

TEST_F(CreateAndViewTest, WithThePdfBoxTickedTheHiddenButtonWritesAndOpensThePdfInsteadOfTheHtml) {
  // The writer's temporary tile files go to the current directory.
  testing_support::TempFolder WorkFolder;
  testing_support::ScopedCurrentDir InWorkFolder(WorkFolder.Path());
  Window->Logic.Activated();
  const std::string HtmlPath = DocumentFolder() + "calendar.html";
  const std::string PdfPath = DocumentFolder() + "calendar.pdf";
  testing_support::WriteFile(HtmlPath, "an earlier calendar");

  Window->WeekStart = 0;
  Window->CheckBox1 = true;
  Window->CheckBox2 = true;
  Window->CheckBox3 = true;
  Window->Logic.Run(&TFormLogic::Button1Click);

  ASSERT_TRUE(Window->Errors.empty()) << Window->Errors[0].Text;
  EXPECT_EQ(Window->Button3Clicks, 1);
  EXPECT_EQ(testing_support::ReadFile(HtmlPath), "an earlier calendar");
  EXPECT_EQ(Opened, std::vector<std::string>{PdfPath});

  // The same page made straight from the page function, for the request
  // written out here, with the title measured in the window font.
  const std::string Expected = Documents.File("expected.pdf");
  TBitmap Tile = MakeWeekendTile();
  const RegionalNames& Regional = GetRegionalNames();
  WritePdfCalendar({8, 2024, 0, true, true, true}, FillCalendarNames(true, Regional), TextWidthInWindowFont, Tile,
                   ProductPageAddress, Expected, nullptr);
  const std::string Pdf = testing_support::ReadFile(PdfPath);
  EXPECT_EQ(Pdf.substr(0, 8), "%PDF-1.4");
  EXPECT_EQ(Pdf, testing_support::ReadFile(Expected));
  // A real reader finds no fault in it.
  const std::string QpdfLog = Documents.File("qpdf.log");
  EXPECT_EQ(std::system(("qpdf --check '" + PdfPath + "' >'" + QpdfLog + "' 2>&1").c_str()), 0)
      << testing_support::ReadFile(QpdfLog);
  // No temporary tile file is left behind.
  EXPECT_TRUE(std::filesystem::is_empty(WorkFolder.Path()));
}

TEST_F(CreateAndViewTest, AFolderThatCannotBeWrittenShowsTheErrorAndOpensNothing) {
  testing_support::TempFolder WorkFolder;
  testing_support::ScopedCurrentDir InWorkFolder(WorkFolder.Path());
  Window->Logic.Activated();
  // A plain file stands where the folder should be.
  testing_support::WriteFile(Documents.File("blocked"), "");
  const std::string Blocked = Documents.File("blocked") + "/";
  for (const char* Document : {"calendar.html", "calendar.pdf"}) {
    SCOPED_TRACE(Document);
    Window->Errors.clear();
    Opened.clear();
    Window->CheckBox3 = std::string(Document) == "calendar.pdf";
    Window->Logic.SetDocumentFolder(Blocked);
    Window->Logic.Run(&TFormLogic::Button1Click);

    ASSERT_EQ(Window->Errors.size(), 1u);
    EXPECT_EQ(Window->Errors[0].Caption, "Dayloom");
    EXPECT_EQ(Window->Errors[0].Text, "Cannot create file " + Blocked + Document + ".");
    EXPECT_TRUE(Opened.empty());

    // The window stays usable.
    Window->Logic.SetDocumentFolder(DocumentFolder());
    Window->Logic.Run(&TFormLogic::Button1Click);
    EXPECT_EQ(Window->Errors.size(), 1u);
    EXPECT_EQ(Opened, std::vector<std::string>{DocumentFolder() + Document});
  }
}

TEST_F(CreateAndViewTest, AViewerThatCannotBeStartedIsReportedWithTheFilesPath) {
  testing_support::TempFolder WorkFolder;
  testing_support::ScopedCurrentDir InWorkFolder(WorkFolder.Path());
  Window->Logic.Activated();
  OpenerStarts = false;
  for (const char* Document : {"calendar.html", "calendar.pdf"}) {
    SCOPED_TRACE(Document);
    Window->Errors.clear();
    Window->CheckBox3 = std::string(Document) == "calendar.pdf";
    Window->Logic.Run(&TFormLogic::Button1Click);

    const std::string Path = DocumentFolder() + Document;
    ASSERT_EQ(Window->Errors.size(), 1u);
    EXPECT_EQ(Window->Errors[0].Text, Path + " was saved, but no program could be started to show it.");
    EXPECT_TRUE(testing_support::FileExists(Path));
  }
}

TEST_F(CreateAndViewTest, GetDateReadsTheControls) {
  Window->Month = 8;
  Window->Year = "2024";
  Window->WeekStart = 0;  // September 2024 from Monday: the 1st is a Sunday
  EXPECT_EQ(Window->Logic.GetDate(6), "");
  EXPECT_EQ(Window->Logic.GetDate(7), "1");
  EXPECT_EQ(Window->Logic.GetDate(36), "30");
  Window->WeekStart = 1;
  EXPECT_EQ(Window->Logic.GetDate(1), "1");
}

}  // namespace
