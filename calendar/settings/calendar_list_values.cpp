/*
 * Turns the list of calendars into numbered registry values and back, without touching any store
 * itself. Reading pulls values by name through the caller's lookup; writing yields the full set of
 * values, numbered from 1 without gaps. A writer stores that set and then uses the stale test to
 * drop numbers beyond the new count.
 */
#include "calendar/settings/calendar_list_values.h"

#include <algorithm>

#include "calendar/settings/ascii_text.h"
#include "calendar/settings/stored_integer.h"
#include "calendar/settings/str_to_int.h"

namespace {

constexpr std::string_view SourcePrefix = "Calendar";
constexpr std::string_view ShownPrefix = "Shown";

std::string NameOf(std::string_view Prefix, std::size_t Number) { return std::string(Prefix) + std::to_string(Number); }

// The text of a string value, up to its first zero byte; nothing for a
// value of another type.
std::optional<std::string> TextOf(const std::optional<TRegistryValue>& Value, bool ExpandableToo) {
  if (!Value || !(Value->Type == REG_SZ || (ExpandableToo && Value->Type == REG_EXPAND_SZ))) return std::nullopt;
  // Without a zero byte, find gives npos and substr keeps the whole text.
  return Value->Data.substr(0, Value->Data.find('\0'));
}

// Whether the calendar's ShownN ticks it: only a number 0 unticks it.
bool ShownFrom(const std::optional<TRegistryValue>& Value) {
  const std::optional<std::string> Text = TextOf(Value, true);
  int Number = 1;
  return !Text || !TryStrToInt(*Text, Number) || Number != 0;
}

// N of a name Prefix + N, N written without zeros in front; 0 for any
// other name.
std::size_t NumberAfter(std::string_view Name, std::string_view Prefix) {
  if (!StartsWithNoCase(Name, Prefix)) return 0;
  const std::string_view Digits = Name.substr(Prefix.size());
  // Nine digits at most, 999999999, so stoul cannot overflow even a 32-bit unsigned long.
  if (Digits.empty() || Digits.size() > 9 || Digits.front() == '0' ||
      !std::all_of(Digits.begin(), Digits.end(), [](char C) { return C >= '0' && C <= '9'; }))
    return 0;
  return std::stoul(std::string(Digits));
}

}  // namespace

std::vector<TSavedCalendar> CalendarListFrom(const TCalendarValueLookup& Lookup) {
  std::vector<TSavedCalendar> List;
  for (std::size_t Number = 1;; ++Number) {
    const std::optional<TRegistryValue> Source = Lookup(NameOf(SourcePrefix, Number));
    // Only a missing CalendarN ends the list; an entry skipped below still lets the next number be
    // read.
    if (!Source) break;
    const std::optional<std::string> Text = TextOf(Source, false);
    if (!Text || Text->empty() ||
        std::any_of(List.begin(), List.end(), [&](const TSavedCalendar& Earlier) { return Earlier.Source == *Text; }))
      continue;
    // ShownN goes by the stored number, not the position in List: if Calendar1 is empty, Calendar2
    // comes first yet still takes Shown2.
    List.push_back({*Text, ShownFrom(Lookup(NameOf(ShownPrefix, Number)))});
  }
  return List;
}

std::vector<TRegistryValue> CalendarListValues(const std::vector<TSavedCalendar>& List) {
  std::vector<TRegistryValue> Values;
  for (std::size_t Index = 0; Index < List.size(); ++Index) {
    Values.push_back({NameOf(SourcePrefix, Index + 1), REG_SZ, List[Index].Source + '\0'});
    Values.push_back(IntegerValue(NameOf(ShownPrefix, Index + 1), List[Index].Shown ? 1 : 0));
  }
  return Values;
}

bool IsStaleCalendarValue(std::string_view Name, std::size_t Count) {
  // A name fits at most one prefix, so the other gives 0. With Count 2, "shown3" gives 3 and is
  // stale; "Calendar03" gives 0 and stays.
  return std::max(NumberAfter(Name, SourcePrefix), NumberAfter(Name, ShownPrefix)) > Count;
}

void RaiseCalendarsNotWritten() { RaiseSetDataFailed("Calendars"); }
