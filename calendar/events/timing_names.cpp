#include "calendar/events/timing_names.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calendar/events/content_line.h"

namespace {

constexpr std::string_view TimingNames[] = {"DTSTART", "DTEND",  "DURATION", "RRULE",
                                            "RDATE",   "EXDATE", "EXRULE",   "RECURRENCE-ID"};

}  // namespace

bool MentionsTiming(std::string_view Line) {
  // For each byte, the letters (bit 0 for A) that follow it in the names
  // it begins, in either case: a line is looked at closely only where
  // two letters in a row begin one.
  static constexpr auto Seconds = [] {
    std::array<std::uint32_t, 256> Table{};
    for (const std::string_view Name : TimingNames)
      for (const char First : {Name[0], static_cast<char>(Name[0] - 'A' + 'a')})
        Table[static_cast<unsigned char>(First)] |= std::uint32_t{1} << (Name[1] - 'A');
    return Table;
  }();
  for (std::size_t At = 0; At + 1 < Line.size(); ++At) {
    const std::uint32_t Followers = Seconds[static_cast<unsigned char>(Line[At])];
    if (Followers == 0) continue;
    const char Second = UpperAscii(Line[At + 1]);
    if (Second < 'A' || Second > 'Z' || (Followers >> (Second - 'A') & 1) == 0) continue;
    for (const std::string_view Name : TimingNames)
      if (Name[1] == Second && IsNamed(Line.substr(At, Name.size()), Name)) return true;
  }
  return false;
}
