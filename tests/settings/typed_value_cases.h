#pragma once
// Values of each type stored as WeekStart, as registry file lines, and what
// reading them gives: shared by the tests of the registry file and of the
// registry itself.

#include <optional>
#include <string>
#include <vector>

struct TTypedValueCase {
  std::string Line;             // as stored for WeekStart
  std::optional<int> Number;    // none: the default, 77
  bool InvalidType = false;
};

inline const std::vector<TTypedValueCase>& TypedValueCases() {
  static const std::vector<TTypedValueCase> cases = {
      {"\"WeekStart\"=\"2\"", 2},
      {"\"WeekStart\"=hex(2):31,00", 1},           // REG_EXPAND_SZ, used unexpanded
      {"\"WeekStart\"=hex(2):25,58,25,00", {}},    // "%X%" stays as it is, and is no number
      {"\"WeekStart\"=hex(1):31", 1},              // no zero byte at the end
      {"\"WeekStart\"=hex(1):31,00,39,00", 1},     // the text ends at its first zero byte
      {"\"WeekStart\"=hex(1):00,31", {}},
      {"\"WeekStart\"=hex(1):", {}},               // empty data is the empty text
      {"\"WeekStart\"=hex(4):", {}},               // of any type
      {"\"WeekStart\"=hex:", {}},
      {"\"WeekStart\"=hex(0):", {}},
      {"\"WeekStart\"=dword:00000001", {}, true},
      {"\"WeekStart\"=hex:31,00", {}, true},
      {"\"WeekStart\"=hex(7):31,00,00", {}, true},
      {"\"WeekStart\"=hex(0):31", {}, true},
  };
  return cases;
}
