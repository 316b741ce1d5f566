#include "platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <tuple>

namespace {

auto Key(const LocalDateTime& Time) {
  return std::make_tuple(Time.Year, Time.Month, Time.Day, Time.Hour, Time.Minute, Time.Second);
}

LocalDateTime CLibraryNow() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Without a clock put in place, Now() is the system's local time: the
// same fields, counted the same way, as the C library's.
TEST(ClockTest, TheSystemClockAgreesWithTheCLibrarysLocalTime) {
  const LocalDateTime before = CLibraryNow();
  const LocalDateTime now = Now();
  const LocalDateTime after = CLibraryNow();
  EXPECT_LE(Key(before), Key(now));
  EXPECT_LE(Key(now), Key(after));
}

}  // namespace
