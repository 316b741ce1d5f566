/*
 * Reads the plain forms of date and duration lines by hand and gives nothing for the rest.
 * WrittenTime takes the parameters off first, checks the length and every character of the value,
 * and then turns digits into numbers and tests them as a real date. WrittenDuration checks the
 * characters alone and leaves the value's grammar to libical.
 */
#include "calendar/events/written_times.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace {

constexpr std::size_t None = std::string_view::npos;

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// A TZID as zone names and calendar programs write them, which libical
// takes as it stands: no quotes, no separators, no space at either end.
bool IsPlainTzid(std::string_view Tzid) {
  if (Tzid.empty() || Tzid.size() > 64 || Tzid.front() == ' ' || Tzid.back() == ' ') return false;
  return std::all_of(Tzid.begin(), Tzid.end(), [](char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == ' ' || C == '.' ||
           C == '_' || C == '/' || C == '+' || C == '-';
  });
}

// The number the digits of Text spell.
int Number(std::string_view Text) {
  int Value = 0;
  for (const char C : Text) Value = Value * 10 + (C - '0');
  return Value;
}

}  // namespace

std::optional<TWrittenTime> WrittenTime(std::string_view Line, std::string_view Name) {
  std::string_view Rest = Line;
  if (!Rest.starts_with(Name)) return std::nullopt;
  Rest.remove_prefix(Name.size());
  TWrittenTime Written;
  bool IsDate = false;
  if (Rest.starts_with(";VALUE=DATE:")) {
    IsDate = true;
    Rest.remove_prefix(12);
  } else if (Rest.starts_with(";TZID=")) {
    const std::size_t Colon = Rest.find(':');
    // 6 is the length of ";TZID=". The first colon ends the zone, so a quoted name with a colon in
    // it is cut short and then refused for its quote.
    if (Colon == None || !IsPlainTzid(Rest.substr(6, Colon - 6))) return std::nullopt;
    Written.Tzid = Rest.substr(6, Colon - 6);
    Rest.remove_prefix(Colon + 1);
  } else if (Rest.starts_with(":")) {
    Rest.remove_prefix(1);
  } else {
    return std::nullopt;
  }
  std::string_view Digits = Rest;
  // A Z counts only without a TZID: "TZID=Europe/Berlin" with a Z keeps 16 characters and fails
  // the length check below.
  const bool Utc = !IsDate && Written.Tzid.empty() && Digits.size() == 16 && Digits.back() == 'Z';
  if (Utc) Digits.remove_suffix(1);
  if (IsDate ? Digits.size() != 8 : Digits.size() != 15 || Digits[8] != 'T') return std::nullopt;
  // Position 8 is the T checked above; a date has just positions 0 to 7.
  for (std::size_t At = 0; At < Digits.size(); ++At)
    if (At != 8 && !IsDigit(Digits[At])) return std::nullopt;
  // What libical's icaltime_from_string makes of these forms, without its sscanf.
  icaltimetype Time = icaltime_null_time();
  Time.year = Number(Digits.substr(0, 4));
  Time.month = Number(Digits.substr(4, 2));
  Time.day = Number(Digits.substr(6, 2));
  if (IsDate) {
    Time.is_date = 1;
  } else {
    Time.hour = Number(Digits.substr(9, 2));
    Time.minute = Number(Digits.substr(11, 2));
    Time.second = Number(Digits.substr(13, 2));
    if (Utc) Time.zone = icaltimezone_get_utc_timezone();
  }
  // The digits may still spell no real day, such as 20230230, which ok() refuses. A leap second,
  // 60, is refused too.
  const std::chrono::year_month_day Date{std::chrono::year{Time.year}, std::chrono::month(Time.month),
                                         std::chrono::day(Time.day)};
  if (icaltime_is_null_time(Time) || !Date.ok() || Time.hour > 23 || Time.minute > 59 || Time.second > 59)
    return std::nullopt;
  Written.Time = Time;
  return Written;
}

std::optional<icaldurationtype> WrittenDuration(std::string_view Line) {
  std::string_view Rest = Line;
  if (!Rest.starts_with("DURATION:P")) return std::nullopt;
  // Removes "DURATION:" and keeps the P, which libical needs at the start of the value.
  Rest.remove_prefix(9);
  std::size_t Run = 0;  // digits in a row: no more than six, whatever libical would make of more
  for (const char C : Rest.substr(1)) {
    if (IsDigit(C)) {
      if (++Run > 6) return std::nullopt;
    } else if (std::string_view("WDTHMS").find(C) != None) {
      Run = 0;
    } else {
      return std::nullopt;
    }
  }
  // The copy ends in a null character, which a view into a longer text does not promise.
  const icaldurationtype Duration = icaldurationtype_from_string(std::string(Rest).c_str());
  if (icaldurationtype_is_bad_duration(Duration)) return std::nullopt;
  return Duration;
}
