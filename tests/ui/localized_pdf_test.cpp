// The PDF calendar with the regional names of languages outside code page
// 1252, read as the window reads them: what pdftotext reads back is the
// names Qt gives, the font is embedded as a subset, and qpdf finds no
// fault.

#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>
#include <string>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/month_grid.h"
#include "calendar/engine/pdf_calendar.h"
#include "calendar/engine/product.h"
#include "calendar/ui/regional_names.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::ScopedCurrentDir;
using testing_support::TempFolder;

bool RunTool(const std::string& Command, const std::string& Log) {
  return std::system((Command + " >'" + Log + "' 2>&1").c_str()) == 0;
}

// The month's standalone name with an ASCII first letter in capitals, as
// the calendar's title shows it.
std::string TitleMonth(const QLocale& Locale, int Month) {
  std::string name = Locale.standaloneMonthName(Month, QLocale::LongFormat).toStdString();
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
  return name;
}

TEST(LocalizedPdfCalendarTest, ReadersSeeTheRegionalNames) {
  const char* const locales[] = {"pl_PL", "cs_CZ", "ru_RU", "el_GR", "tr_TR", "he_IL", "ar_EG", "ja_JP"};
  TempFolder folder;
  const ScopedCurrentDir inFolder(folder.Path());
  const std::string pdf = folder.File("calendar.pdf");
  const std::string text = folder.File("calendar.txt");
  const std::string log = folder.File("tool.log");
  for (const char* name : locales) {
    SCOPED_TRACE(name);
    const QLocale locale(QString::fromLatin1(name));
    const RegionalNames regional = ReadRegionalNames(locale);
    ASSERT_NE(regional.CodePage, 1252);
    CalendarRequest request;
    request.Month = 8;  // September
    request.Year = 2024;
    request.WeekStart = 1;
    request.ColorWeekends = true;
    request.LocalizedNames = true;
    TBitmap tile = MakeWeekendTile();
    WritePdfCalendar(request, FillCalendarNames(true, regional), [](const std::string&, int) { return 200; }, tile,
                     ProductPageAddress, pdf, nullptr);

    ASSERT_TRUE(RunTool("pdftotext -enc UTF-8 '" + pdf + "' '" + text + "'", log)) << ReadFile(log);
    const std::string found = ReadFile(text);
    EXPECT_NE(found.find(TitleMonth(locale, 9)), std::string::npos) << TitleMonth(locale, 9) << " in " << found;
    EXPECT_NE(found.find("2024"), std::string::npos);
    for (int day = 1; day <= 7; ++day) {
      const std::string dayName = locale.dayName(day, QLocale::LongFormat).toStdString();
      EXPECT_NE(found.find(dayName), std::string::npos) << dayName << " in " << found;
    }

    // pdffonts: name, type, encoding, embedded, subset, ToUnicode, object.
    ASSERT_TRUE(RunTool("pdffonts '" + pdf + "' | tr -s ' '", log)) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find(" CID TrueType Identity-H yes yes yes 19 0"), std::string::npos) << ReadFile(log);
    EXPECT_TRUE(RunTool("qpdf --check '" + pdf + "'", log)) << ReadFile(log);
  }
}

}  // namespace
