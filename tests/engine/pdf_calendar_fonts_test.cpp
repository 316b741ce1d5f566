// Names outside code page 1252 on the PDF calendar: drawn in an embedded
// font that has their letters, so that readers see the right text, while
// names that need no font leave the page as it always was.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/product.h"
#include "platform/code_page.h"
#include "tests/engine/pdf_calendar_fixture.h"

namespace {

using pdf_calendar_testing::ContentLines;
using pdf_calendar_testing::CountOf;
using pdf_calendar_testing::EmbeddedTexts;
using pdf_calendar_testing::PdfCalendarTest;
using testing_support::ReadFile;

#ifndef _WIN32
bool RunTool(const std::string& Command, const std::string& Log) {
  return std::system((Command + " >'" + Log + "' 2>&1").c_str()) == 0;
}
#endif

TEST_F(PdfCalendarTest, EnglishNamesInAnyCodePageGiveTheSamePage) {
  const CalendarRequest request = September2024(0, true);
  const std::string golden = ReadFile(DAYLOOM_ENGINE_GOLDEN_DIR "/september_2024_monday_weekends.content");
  ASSERT_FALSE(golden.empty());
  const std::string western = MakePage(request);
  EXPECT_EQ(western.find("stream\r\n" + golden), western.find("stream\r\n")) << "the golden page's start";
  for (const int codePage : {1250, 1251, 1253, 1255, 1256, 932, 874}) {
    EXPECT_EQ(MakePage(request, 100, EnglishDayNames(), EnglishMonthNames(), {}, codePage), western)
        << "code page " << codePage;
  }
}

// Hand-written names as the regional settings give them in their code
// pages: Polish in 1250, Russian in 1251. The page embeds one font, whose
// map back to the characters gives the names; on Linux the readers
// pdftotext and pdffonts say so too.
TEST_F(PdfCalendarTest, NamesOfOtherCodePagesAreReadBackAsTheirLetters) {
  struct Case {
    const char* Language;
    int CodePage;
    DayNameTable Days;
    const char* Month;
    std::vector<const char*> Expected;  // the title, then Sunday to Saturday
  };
  const Case cases[] = {
      {"Polish", 1250,
       {"niedziela", "poniedzia\xb3" "ek", "wtorek", "\x9croda", "czwartek", "pi\xb9tek", "sobota"},
       "Wrzesie\xf1",
       {"Wrzesie\u0144 2024", "niedziela", "poniedzia\u0142ek", "wtorek", "\u015broda", "czwartek",
        "pi\u0105tek", "sobota"}},
      {"Russian", 1251,
       {"\xe2\xee\xf1\xea\xf0\xe5\xf1\xe5\xed\xfc\xe5", "\xef\xee\xed\xe5\xe4\xe5\xeb\xfc\xed\xe8\xea",
        "\xe2\xf2\xee\xf0\xed\xe8\xea", "\xf1\xf0\xe5\xe4\xe0", "\xf7\xe5\xf2\xe2\xe5\xf0\xe3",
        "\xef\xff\xf2\xed\xe8\xf6\xe0", "\xf1\xf3\xe1\xe1\xee\xf2\xe0"},
       "\xd1\xe5\xed\xf2\xff\xe1\xf0\xfc",
       {"\u0421\u0435\u043d\u0442\u044f\u0431\u0440\u044c 2024",
        "\u0432\u043e\u0441\u043a\u0440\u0435\u0441\u0435\u043d\u044c\u0435",
        "\u043f\u043e\u043d\u0435\u0434\u0435\u043b\u044c\u043d\u0438\u043a", "\u0432\u0442\u043e\u0440\u043d\u0438\u043a",
        "\u0441\u0440\u0435\u0434\u0430", "\u0447\u0435\u0442\u0432\u0435\u0440\u0433",
        "\u043f\u044f\u0442\u043d\u0438\u0446\u0430", "\u0441\u0443\u0431\u0431\u043e\u0442\u0430"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Language);
    MonthNameTable months = EnglishMonthNames();
    months[8] = c.Month;
    const std::string pdf = MakePage(September2024(0, true), 100, c.Days, months, {}, c.CodePage);

    // The title keeps its size and baseline, y = 612 - 50; its x centres
    // it on the page (pdf_calendar_fitting_test.cpp).
    const std::vector<std::string> lines = ContentLines(pdf);
    ASSERT_GT(lines.size(), 36u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 32, lines.begin() + 34),
              (std::vector<std::string>{"BT", "/FE1 36 Tf"}));
    EXPECT_EQ(lines[34].substr(lines[34].find(' ')), " 562 Td");

    // The title, then the weekday row from Monday to Sunday; names in
    // plain ASCII stay in the standard font.
    std::vector<std::string> drawn;
    for (const std::size_t name : {0, 2, 3, 4, 5, 6, 7, 1})
      if (!IsPlainAscii(c.Expected[name])) drawn.push_back(c.Expected[name]);
    EXPECT_EQ(EmbeddedTexts(pdf), drawn);
    EXPECT_EQ(CountOf(pdf, "/Subtype /CIDFontType2\r\n"), 1);
    EXPECT_EQ(CountOf(pdf, "/FontFile2 "), 1);

#ifndef _WIN32
    const std::string text = Folder().File("page.txt");
    const std::string log = Folder().File("tool.log");
    ASSERT_TRUE(RunTool("pdftotext -enc UTF-8 '" + Output() + "' '" + text + "'", log)) << ReadFile(log);
    const std::string found = ReadFile(text);
    for (const char* name : c.Expected) EXPECT_NE(found.find(name), std::string::npos) << name << " in " << found;

    // pdffonts: name, type, encoding, embedded, subset, ToUnicode, object.
    ASSERT_TRUE(RunTool("pdffonts '" + Output() + "' | tr -s ' '", log)) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find("+LiberationSans-Bold CID TrueType Identity-H yes yes yes 19 0"), std::string::npos)
        << ReadFile(log);
    ASSERT_TRUE(RunTool("qpdf --check '" + Output() + "'", log)) << ReadFile(log);
#endif
  }
}

// The day names in Chinese characters, which a Japanese face has before
// the Korean one, and the title in Hangul, which only the Korean face
// has: the page draws them all in the Korean face, not in two.
TEST_F(PdfCalendarTest, ThePageDrawsAllItsNamesInOneTypeface) {
  const DayNameTable days{"\u661f\u671f\u65e5", "\u661f\u671f\u4e00", "\u661f\u671f\u4e8c", "\u661f\u671f\u4e09",
                          "\u661f\u671f\u56db", "\u661f\u671f\u4e94", "\u661f\u671f\u516d"};
  MonthNameTable months = EnglishMonthNames();
  months[8] = "9\uc6d4";
  const std::string pdf = MakePage(September2024(0, true), 100, days, months, {}, Utf8CodePage);
  EXPECT_EQ(CountOf(pdf, "/Subtype /CIDFontType2\r\n"), 1);
  EXPECT_EQ(EmbeddedTexts(pdf), (std::vector<std::string>{"9\uc6d4 2024", "\u661f\u671f\u4e00", "\u661f\u671f\u4e8c",
                                                           "\u661f\u671f\u4e09", "\u661f\u671f\u56db", "\u661f\u671f\u4e94",
                                                           "\u661f\u671f\u516d", "\u661f\u671f\u65e5"}));
}

// A day name in a script no installed font has (Egyptian hieroglyphs):
// the whole document takes the English names, the very page the English
// names make, and the call says so.
TEST_F(PdfCalendarTest, NamesNoInstalledFontHasGiveWayToTheEnglishNames) {
  DayNameTable days = EnglishDayNames();
  days[3] = "\U00013000\U00013001";
  MonthNameTable months = EnglishMonthNames();
  months[8] = "\u10e1\u10d4\u10e5\u10e2\u10d4\u10db\u10d1\u10d4\u10e0\u10d8";  // Georgian, which fonts have
  TBitmap tile = MakeWeekendTile();
  const auto width = [](const std::string&, int) { return 100; };
  EXPECT_FALSE(WritePdfCalendar(September2024(0, true), {days, months, Utf8CodePage}, width, tile, ProductPageAddress,
                                Output(), nullptr));
  const std::string fallen = ReadFile(Output());
  EXPECT_TRUE(WritePdfCalendar(September2024(0, true), EnglishNames(), width, tile, ProductPageAddress, Output(),
                               nullptr));
  EXPECT_EQ(fallen, ReadFile(Output()));
  EXPECT_EQ(CountOf(fallen, "/Subtype /CIDFontType2"), 0);

  // With every name drawable the same call draws them.
  days[3] = "\u10dd\u10d7\u10ee\u10e8\u10d0\u10d1\u10d0\u10d7\u10d8";
  EXPECT_TRUE(WritePdfCalendar(September2024(0, true), {days, months, Utf8CodePage}, width, tile, ProductPageAddress,
                               Output(), nullptr));
  EXPECT_EQ(CountOf(ReadFile(Output()), "/Subtype /CIDFontType2"), 1);
}

}  // namespace
