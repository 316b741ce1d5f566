// The regional names of every language the tests run under, as dayloom-cli
// prints them for a whole year: what pdftotext reads back from the PDF,
// and the HTML read by the character set it declares, are exactly the
// names of the C library's locale data, each month with its first letter
// raised, and never a "?". The locales are those scripts/deps generates.

#include <langinfo.h>
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunTool;

struct TLocaleCase {
  const char* Locale;
  // Names in code page 1252 keep their bytes: only an ASCII first letter
  // of a month is raised, as the calendar always did.
  bool Western = false;
};

const TLocaleCase Locales[] = {
    {"fr_FR.UTF-8", true}, {"de_DE.UTF-8", true}, {"pl_PL.UTF-8"},  {"cs_CZ.UTF-8"},  {"ru_RU.UTF-8"},
    {"uk_UA.UTF-8"},       {"el_GR.UTF-8"},       {"tr_TR.UTF-8"},  {"he_IL.UTF-8"},  {"ar_EG.UTF-8"},
    {"ja_JP.UTF-8"},       {"th_TH.UTF-8"},       {"fa_IR.UTF-8"},  {"ur_PK.UTF-8"},  {"ckb_IQ.UTF-8"},
    {"kk_KZ.UTF-8"},       {"mn_MN.UTF-8"},       {"az_AZ.UTF-8"},  {"ro_RO.UTF-8"},  {"hi_IN.UTF-8"},
    {"ka_GE.UTF-8"},       {"hy_AM.UTF-8"},       {"vi_VN.UTF-8"},  {"ko_KR.UTF-8"},  {"zh_CN.UTF-8"},
};

std::string Utf8Of(const std::wstring& Wide) {
  std::string utf8;
  std::mbstate_t state{};
  for (const wchar_t c : Wide) {
    char bytes[MB_LEN_MAX];
    const std::size_t length = std::wcrtomb(bytes, c, &state);
    utf8.append(bytes, length);
  }
  return utf8;
}

// The names the locale's calendar prints, in UTF-8: the day names as the C
// library has them, and each month's (the nominative form) with its first
// letter in title case by the locale's own case rules.
struct TExpectedNames {
  std::vector<std::string> Days;
  std::vector<std::string> Months;
};

TExpectedNames ExpectedNames(const TLocaleCase& Case) {
  TExpectedNames names;
  const locale_t locale = newlocale(LC_ALL_MASK, Case.Locale, static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return names;
  const locale_t previous = uselocale(locale);  // for the wide conversions
  const wctrans_t title = wctrans_l("totitle", locale);
  const locale_t plain = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  for (int day = 0; day < 7; ++day) names.Days.push_back(nl_langinfo_l(DAY_1 + day, locale));
  for (int month = 0; month < 12; ++month) {
    std::string name = nl_langinfo_l(ALTMON_1 + month, locale);
    if (Case.Western) {
      if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
    } else {
      std::wstring wide(name.size() + 1, L'\0');
      wide.resize(std::mbstowcs(wide.data(), name.c_str(), wide.size()));
      if (!wide.empty()) {
        // Unicode's title case, or the language's own capital where it has
        // one of its own (Azerbaijani "i" becomes "İ").
        const auto first = static_cast<wint_t>(wide[0]);
        const wint_t upper = towupper_l(first, locale);
        wide[0] = static_cast<wchar_t>(upper != towupper_l(first, plain) ? upper : towctrans_l(first, title, locale));
      }
      name = Utf8Of(wide);
    }
    names.Months.push_back(name);
  }
  uselocale(previous);
  freelocale(plain);
  freelocale(locale);
  return names;
}

// Text's lines without the direction marks readers add around
// right-to-left runs, each between two spaces.
std::vector<std::string> LinesOf(const std::string& Text) {
  std::string plain;
  for (std::size_t at = 0; at < Text.size(); ++at) {
    // U+200E, U+200F, U+202A to U+202E: E2 80 8E/8F, E2 80 AA to AE.
    if (Text.compare(at, 2, "\xe2\x80") == 0 && at + 2 < Text.size()) {
      const auto third = static_cast<unsigned char>(Text[at + 2]);
      if (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE)) {
        at += 2;
        continue;
      }
    }
    plain += Text[at];
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= plain.size()) {
    std::size_t end = plain.find('\n', start);
    if (end == std::string::npos) end = plain.size();
    std::string line = plain.substr(start, end - start);
    std::erase(line, '\f');
    lines.push_back(" " + line + " ");
    start = end + 1;
  }
  return lines;
}

// Whether Name stands whole on one of Lines, between spaces or the line's
// ends: run into a neighbour, it would not be found by a search.
bool HasWhole(const std::vector<std::string>& Lines, const std::string& Name) {
  return std::any_of(Lines.begin(), Lines.end(),
                     [&Name](const std::string& Line) { return Line.find(" " + Name + " ") != std::string::npos; });
}

class LocalizedNamesTest : public CliTest {
 protected:
  // A year of calendars, January 2025 on, in the locale's names.
  CliRun MakeYear(const TLocaleCase& Case, bool Pdf) const {
    std::vector<std::string> arguments{"--localized", "--month", "1", "--year", "2025", "--months", "12",
                                       "--output", Output()};
    if (Pdf) arguments.push_back("--pdf");
    return Run(arguments, {{{"LC_ALL", Case.Locale}}, {}});
  }

  std::string Log() const { return Work.File("tool.log"); }
};

TEST_F(LocalizedNamesTest, PdftotextReadsEveryNameOfEachLanguageWhole) {
  for (const TLocaleCase& c : Locales) {
    SCOPED_TRACE(c.Locale);
    const TExpectedNames expected = ExpectedNames(c);
    ASSERT_EQ(expected.Months.size(), 12u) << "the locale is not installed";
    const CliRun run = MakeYear(c, true);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "") << "no font is missing";
    const std::string text = Work.File("calendar.txt");
    ASSERT_TRUE(RunTool("pdftotext -enc UTF-8 '" + Output() + "/calendar.pdf' '" + text + "'", Log()))
        << ReadFile(Log());
    const std::string found = ReadFile(text);
    EXPECT_EQ(found.find('?'), std::string::npos) << found;
    const std::vector<std::string> lines = LinesOf(found);
    // A long day name may still run into the next one (Armenian
    // "Չորեքշաբթի"), which is the page layout's business: its letters are
    // what is checked here.
    for (const std::string& day : expected.Days) EXPECT_NE(found.find(day), std::string::npos) << day << " in " << found;
    for (const std::string& month : expected.Months)
      EXPECT_TRUE(HasWhole(lines, month + " 2025")) << month << " 2025 in " << found;
  }
}

// The HTML says which character set it is in when its names are not in
// code page 1252 (without a word, a browser reads code page 1252).
TEST_F(LocalizedNamesTest, TheHtmlReadByItsDeclaredCharacterSetHoldsEveryName) {
  for (const TLocaleCase& c : Locales) {
    SCOPED_TRACE(c.Locale);
    const TExpectedNames expected = ExpectedNames(c);
    ASSERT_EQ(expected.Months.size(), 12u) << "the locale is not installed";
    const CliRun run = MakeYear(c, false);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string html = ReadFile(Output() + "/calendar.html");
    const std::string declaration = "<meta charset=\"";
    const std::size_t declared = html.find(declaration);
    std::string charset = "WINDOWS-1252";
    if (declared != std::string::npos) {
      const std::size_t start = declared + declaration.size();
      charset = html.substr(start, html.find('"', start) - start);
    }
    EXPECT_EQ(declared == std::string::npos, c.Western) << charset;
    const std::string text = Work.File("calendar.txt");
    ASSERT_TRUE(RunTool("iconv -f '" + charset + "' -t UTF-8 -o '" + text + "' '" + Output() + "/calendar.html'", Log()))
        << ReadFile(Log());
    const std::string decoded = ReadFile(text);
    EXPECT_EQ(decoded.find('?'), std::string::npos);
    for (const std::string& day : expected.Days) EXPECT_NE(decoded.find(">" + day + "</strong>"), std::string::npos) << day;
    for (const std::string& month : expected.Months)
      EXPECT_NE(decoded.find("<big><big><big>" + month + " 2025</big>"), std::string::npos) << month;
  }
}

}  // namespace
