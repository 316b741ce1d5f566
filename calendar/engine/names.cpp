/*
 * Supplies day and month names from the built-in English tables or from a regional set. One such
 * set is shared by the whole program and replaced through SetRegionalNames, but the fill functions
 * read only the Source passed to them and return new tables. Month names also go through
 * WithCapital, which hands them back in the source's code page.
 */
#include "calendar/engine/names.h"

#include <cstddef>
#include <optional>

#include "platform/title_case.h"

namespace {

// Built on the first call with the English names, so reading it before SetRegionalNames still
// gives full tables.
RegionalNames& RegionalSource() {
  static RegionalNames names{EnglishDayNames(), EnglishMonthNames(), WesternCodePage, ""};
  return names;
}

// Table with each missing regional entry replaced by the English one.
template <std::size_t N>
std::array<std::string, N> RegionalOrEnglish(const std::array<std::string, N>& Regional,
                                             const std::array<std::string, N>& English) {
  std::array<std::string, N> names;
  // Decided entry by entry, so one table can mix regional and English names.
  for (std::size_t i = 0; i < N; ++i) names[i] = Regional[i].empty() ? English[i] : Regional[i];
  return names;
}

// Name, in Source's code page, with its first letter raised: see
// FillMonthNames.
std::string WithCapital(const std::string& Name, const RegionalNames& Source) {
  if (Name.empty()) return Name;
  if (Source.CodePage == WesternCodePage) {
    if (Name[0] < 'a' || Name[0] > 'z') return Name;
    std::string raised = Name;
    raised[0] = static_cast<char>(raised[0] - 32);
    return raised;
  }
  const std::string raised = WithCapitalFirstLetter(CodePageToUtf8(Name, Source.CodePage), Source.Locale);
  // When the code page can't hold the raised name exactly, the name stays as it was.
  return Utf8ToCodePageExactly(raised, Source.CodePage).value_or(Name);
}

}  // namespace

const DayNameTable& EnglishDayNames() {
  static const DayNameTable names{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return names;
}

const MonthNameTable& EnglishMonthNames() {
  static const MonthNameTable names = [] {
    MonthNameTable texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = EnglishMonthTexts[i];
    return texts;
  }();
  return names;
}

const RegionalNames& GetRegionalNames() { return RegionalSource(); }

void SetRegionalNames(const RegionalNames& Names) { RegionalSource() = Names; }

DayNameTable FillDayNames(bool Localized, const RegionalNames& Source) {
  if (!Localized) return EnglishDayNames();
  return RegionalOrEnglish(Source.LongDayNames, EnglishDayNames());
}

MonthNameTable FillMonthNames(bool Localized, const RegionalNames& Source) {
  if (!Localized) return EnglishMonthNames();
  MonthNameTable names = RegionalOrEnglish(Source.LongMonthNames, EnglishMonthNames());
  for (std::string& name : names) name = WithCapital(name, Source);
  return names;
}

// Follows Localized alone: even if every regional name is missing and the tables are English, the
// source's code page is returned.
int NamesCodePage(bool Localized, const RegionalNames& Source) {
  return Localized ? Source.CodePage : WesternCodePage;
}

CalendarNames FillCalendarNames(bool Localized, const RegionalNames& Source) {
  return {FillDayNames(Localized, Source), FillMonthNames(Localized, Source), NamesCodePage(Localized, Source)};
}

// One static object, so WritePdfCalendar can hold a reference to it while it draws.
const CalendarNames& EnglishNames() {
  static const CalendarNames names{EnglishDayNames(), EnglishMonthNames(), WesternCodePage};
  return names;
}
