// "Create and view": the window hands its request to the engine, saves the
// calendar in its document folder and opens it; with the PDF box ticked
// the PDF page is made instead and the HTML path does not run at all.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/html_calendar.h"
#include "calendar/engine/pdf_calendar.h"
#include "calendar/engine/product.h"
#include "calendar/ui/spin_edit.h"
#include "platform/window_font.h"
#include "tests/ui/window_fixture.h"

namespace {

using CreateAndViewTest = WindowTest;

struct ChoiceCase {
  const char* Label;
  // Index in the month list, counted from 0, so 8 is September.
  int Month;
  // Text and not a number, so that a row can also type something unreadable.
  QString YearText;
  // Index in the week start list: 0 is Monday, 1 is Sunday and -1 leaves nothing selected.
  int WeekStart;
  bool ColorWeekends;
  bool Localized;
  CalendarRequest Expected;  // written out, not read back from the window
};

TEST_F(CreateAndViewTest, WritesTheEnginesBytesForTheChosenRequestAndOpensThem) {
  // The last three flags of the request are coloured weekends, local names and PDF. In the third
  // row "abcd" must become the year 1900, and in the fourth the missing week start reaches the
  // engine as -1.
  const ChoiceCase Cases[] = {
      {"September 2024, Monday, coloured", 8, "2024", 0, true, false, {8, 2024, 0, true, false, false}},
      {"February 2000, Sunday, French names", 1, "2000", 1, false, true, {1, 2000, 1, false, true, false}},
      {"no number in the year field", 11, "abcd", 1, false, false, {11, 1900, 1, false, false, false}},
      {"no week start selected", 0, "2100", -1, true, false, {0, 2100, -1, true, false, false}},
  };
  ShowAndActivate();
  const std::string Path = DocumentFolder() + "calendar.html";
  for (const ChoiceCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    // The fixture goes on collecting across rounds, so the list is emptied to hold only what this
    // row opens.
    Opened.clear();
    Form->Combo2->setCurrentIndex(Case.Month);
    Form->SpinEdit1->SetText(Case.YearText);
    Form->Combo1->setCurrentIndex(Case.WeekStart);
    Form->CheckBox1->setChecked(Case.ColorWeekends);
    Form->CheckBox2->setChecked(Case.Localized);

    QTest::mouseClick(Form->Button1, Qt::LeftButton);

    // The text after << is evaluated only when the check fails, so Errors[0] is not touched while
    // the list is empty.
    ASSERT_TRUE(Errors.empty()) << Errors[0].Text;
    const RegionalNames& Regional = GetRegionalNames();
    // The expected bytes come from the written-out request, so a control that is read wrongly
    // shows up as a difference. The colour is the window's weekend colour before any pick.
    EXPECT_EQ(testing_support::ReadFile(Path),
              BuildHtmlCalendar(Case.Expected, FillCalendarNames(Case.Localized, Regional), "c0c0c0"));
    EXPECT_EQ(Opened, std::vector<std::string>{Path});
  }
}

TEST_F(CreateAndViewTest, NamesFollowTheLocalizedBoxAtEachCalendar) {
  ShowAndActivate();
  Form->CheckBox2->setChecked(true);
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  EXPECT_EQ(Form->DayNames()[1], "lundi");
  // The accented letter is the single byte E9, as in code page 1252, and not the two bytes of
  // UTF-8.
  EXPECT_EQ(Form->MonthNames()[1], "F\xe9vrier");
  // The same window must go back to English names, which shows that they are filled again for each
  // calendar and not kept from the first.
  Form->CheckBox2->setChecked(false);
  QTest::mouseClick(Form->Button1, Qt::LeftButton);
  EXPECT_EQ(Form->DayNames()[1], "Monday");
  EXPECT_EQ(Form->MonthNames()[1], "February");
}

TEST_F(CreateAndViewTest, WithThePdfBoxTickedThePdfIsWrittenAndOpenedInsteadOfTheHtml) {
  // The writer's temporary tile files go to the current directory.
  testing_support::TempFolder WorkFolder;
  // Declared after WorkFolder and therefore destroyed before it, so the test leaves the folder
  // before the folder object goes away.
  testing_support::ScopedCurrentDir InWorkFolder(WorkFolder.Path());
  ShowAndActivate();
  const std::string HtmlPath = DocumentFolder() + "calendar.html";
  const std::string PdfPath = DocumentFolder() + "calendar.pdf";
  // A known text in the HTML file's place: if the HTML path ran, it would be overwritten.
  testing_support::WriteFile(HtmlPath, "an earlier calendar");
  // The spy must exist before the click on Button1. It shows that the PDF route passes through one
  // click of Button3.
  QSignalSpy Button3Clicks(Form->Button3, &QPushButton::clicked);

  Form->Combo1->setCurrentIndex(0);
  Form->CheckBox1->setChecked(true);
  Form->CheckBox2->setChecked(true);
  QTest::mouseClick(Form->CheckBox3, Qt::LeftButton);
  QTest::mouseClick(Form->Button1, Qt::LeftButton);

  ASSERT_TRUE(Errors.empty()) << Errors[0].Text;
  EXPECT_EQ(Button3Clicks.count(), 1);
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
  // A zero exit status means qpdf accepted the file. Its output goes to a log that is printed only
  // on failure.
  EXPECT_EQ(std::system(("qpdf --check '" + PdfPath + "' >'" + QpdfLog + "' 2>&1").c_str()), 0)
      << testing_support::ReadFile(QpdfLog);
  // No temporary tile file is left behind.
  EXPECT_TRUE(std::filesystem::is_empty(WorkFolder.Path()));
}

TEST_F(CreateAndViewTest, AFolderThatCannotBeWrittenShowsTheErrorAndOpensNothing) {
  testing_support::TempFolder WorkFolder;
  testing_support::ScopedCurrentDir InWorkFolder(WorkFolder.Path());
  ShowAndActivate();
  // A plain file stands where the folder should be.
  testing_support::WriteFile(Documents.File("blocked"), "");
  // A path that goes through a plain file cannot be opened whatever the user's rights are, so the
  // test also holds when run as root.
  const std::string Blocked = Documents.File("blocked") + "/";
  for (const char* Document : {"calendar.html", "calendar.pdf"}) {
    SCOPED_TRACE(Document);
    Errors.clear();
    Opened.clear();
    // The tick box decides which of the two documents the same button makes, so both paths go
    // through the same checks.
    Form->CheckBox3->setChecked(std::string(Document) == "calendar.pdf");
    Form->SetDocumentFolder(Blocked);
    QTest::mouseClick(Form->Button1, Qt::LeftButton);

    // Stops the test here when the count is wrong, because the next lines read Errors[0].
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].Caption, "Dayloom");
    EXPECT_EQ(Errors[0].Text, "Cannot create file " + Blocked + Document + ".");
    EXPECT_TRUE(Opened.empty());

    // The window stays usable.
    Form->SetDocumentFolder(DocumentFolder());
    QTest::mouseClick(Form->Button1, Qt::LeftButton);
    // Still one error, the earlier one: the second click added none.
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Opened, std::vector<std::string>{DocumentFolder() + Document});
  }
}

TEST_F(CreateAndViewTest, ReturnOrEnterOnTheFocusedButtonMakesTheCalendar) {
  ShowAndActivate();
  ASSERT_TRUE(Form->Button1->hasFocus()) << "the window opens with Create and view focused";
  // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tried.
  for (const Qt::Key Key : {Qt::Key_Return, Qt::Key_Enter}) {
    Opened.clear();
    QTest::keyClick(Form->Button1, Key);
    EXPECT_EQ(Opened, std::vector<std::string>{DocumentFolder() + "calendar.html"});
  }
  // No button is the default: Return on a tick box clicks nothing.
  Opened.clear();
  Form->CheckBox1->setFocus();
  QTest::keyClick(Form->CheckBox1, Qt::Key_Return);
  EXPECT_TRUE(Opened.empty());
}

TEST_F(CreateAndViewTest, AViewerThatCannotBeStartedIsReportedWithTheFilesPath) {
  testing_support::TempFolder WorkFolder;
  testing_support::ScopedCurrentDir InWorkFolder(WorkFolder.Path());
  ShowAndActivate();
  // From here on the fixture's opener reports failure, while saving still works.
  OpenerStarts = false;
  for (const char* Document : {"calendar.html", "calendar.pdf"}) {
    SCOPED_TRACE(Document);
    Errors.clear();
    Form->CheckBox3->setChecked(std::string(Document) == "calendar.pdf");
    QTest::mouseClick(Form->Button1, Qt::LeftButton);

    const std::string Path = DocumentFolder() + Document;
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].Text, Path + " was saved, but no program could be started to show it.");
    EXPECT_TRUE(testing_support::FileExists(Path));
  }
}

TEST_F(CreateAndViewTest, GetDateReadsTheControls) {
  ShowAndActivate();
  Form->Combo2->setCurrentIndex(8);
  Form->SpinEdit1->SetValue(2024);
  Form->Combo1->setCurrentIndex(0);  // September 2024 from Monday: the 1st is a Sunday
  // Cells count from 1. With Monday first, a Sunday is the seventh cell, so cell 6 is blank, cell
  // 7 holds the 1st and cell 36 (7 + 29) the 30th.
  EXPECT_EQ(Form->GetDate(6), "");
  EXPECT_EQ(Form->GetDate(7), "1");
  EXPECT_EQ(Form->GetDate(36), "30");
  // With Sunday first, the same month starts in the first cell.
  Form->Combo1->setCurrentIndex(1);
  EXPECT_EQ(Form->GetDate(1), "1");
}

}  // namespace
