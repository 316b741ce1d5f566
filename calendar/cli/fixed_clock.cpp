/*
 * Reads a fixed time from the environment and, when it is well formed, installs a clock that
 * returns it on every call.
 */
#include "calendar/cli/fixed_clock.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

std::optional<LocalDateTime> ParseFixedTime(const std::string& Text) {
  const auto IsDigit = [](char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; };
  // With only digits left, stoi cannot fail below and no field can be negative.
  if (Text.size() != 14 || !std::all_of(Text.begin(), Text.end(), IsDigit)) return std::nullopt;
  const auto Field = [&Text](std::size_t From, std::size_t Length) { return std::stoi(Text.substr(From, Length)); };
  const LocalDateTime Time{Field(0, 4), Field(4, 2), Field(6, 2), Field(8, 2), Field(10, 2), Field(12, 2)};
  // Days up to 31 pass in every month.
  const bool Plausible = Time.Month >= 1 && Time.Month <= 12 && Time.Day >= 1 && Time.Day <= 31 &&
                         Time.Hour <= 23 && Time.Minute <= 59 && Time.Second <= 59;
  if (!Plausible) return std::nullopt;
  return Time;
}

void UseFixedTimeFromEnvironment() {
  const char* Text = std::getenv("DAYLOOM_FIXED_TIME");
  if (Text == nullptr) return;
  // The time is captured by value because the clock outlives this function.
  if (const std::optional<LocalDateTime> Time = ParseFixedTime(Text)) SetClock([Fixed = *Time] { return Fixed; });
}
