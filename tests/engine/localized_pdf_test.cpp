// The PDF calendar with the regional names of languages outside code page
// 1252, read as the window reads them: what pdftotext reads back is the
// names the C library's locale data gives, the font is embedded as a
// subset, and qpdf finds no fault. The locales are those scripts/deps
// generates.

#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <string>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/pdf_calendar.h"
#include "calendar/engine/product.h"
#include "platform/regional_names.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunTool;
using testing_support::ScopedCurrentDir;
using testing_support::ScopedEnv;
using testing_support::TempFolder;

// One name of the locale as the C library gives it, in UTF-8.
std::string LocaleName(const char* Locale, nl_item Item) {
  const locale_t locale = newlocale(LC_ALL_MASK, Locale, static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return "(no locale " + std::string(Locale) + ")";
  std::string name = nl_langinfo_l(Item, locale);
  freelocale(locale);
  return name;
}

TEST(LocalizedPdfCalendarTest, ReadersSeeTheRegionalNames) {
  const char* const locales[] = {"pl_PL.UTF-8", "cs_CZ.UTF-8", "ru_RU.UTF-8", "el_GR.UTF-8",
                                 "tr_TR.UTF-8", "he_IL.UTF-8", "ar_EG.UTF-8", "ja_JP.UTF-8"};
  TempFolder folder;
  const ScopedCurrentDir inFolder(folder.Path());
  const std::string pdf = folder.File("calendar.pdf");
  const std::string text = folder.File("calendar.txt");
  const std::string log = folder.File("tool.log");
  for (const char* name : locales) {
    SCOPED_TRACE(name);
    RegionalNames regional;
    {
      const ScopedEnv locale("LC_ALL", name);
      regional = ReadSystemRegionalNames();
    }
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
    // The title's month, an ASCII first letter in capitals.
    std::string september = LocaleName(name, ALTMON_1 + 8);
    if (september[0] >= 'a' && september[0] <= 'z') september[0] = static_cast<char>(september[0] - 32);
    EXPECT_NE(found.find(september), std::string::npos) << september << " in " << found;
    EXPECT_NE(found.find("2024"), std::string::npos);
    for (int day = 0; day < 7; ++day) {
      const std::string dayName = LocaleName(name, DAY_1 + day);
      EXPECT_NE(found.find(dayName), std::string::npos) << dayName << " in " << found;
    }

    // pdffonts: name, type, encoding, embedded, subset, ToUnicode, object.
    ASSERT_TRUE(RunTool("pdffonts '" + pdf + "' | tr -s ' '", log)) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find(" CID TrueType Identity-H yes yes yes 19 0"), std::string::npos) << ReadFile(log);
    EXPECT_TRUE(RunTool("qpdf --check '" + pdf + "'", log)) << ReadFile(log);
  }
}

}  // namespace
