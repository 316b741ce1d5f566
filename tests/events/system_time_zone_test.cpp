// SystemTimeZoneName on Linux: TZ first, in the forms the C library reads.

#include "platform/system_time_zone.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace {

TEST(SystemTimeZoneTest, TzNamesTheZoneInEachOfItsForms) {
  struct Case {
    std::string Tz;
    std::string Name;
  } const Cases[] = {
      {"Europe/Ljubljana", "Europe/Ljubljana"},
      {":America/New_York", "America/New_York"},
      {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
      {":/usr/share/zoneinfo/posix/Australia/Sydney", "Australia/Sydney"},
      {"UTC", "UTC"},
      {"", "UTC"},  // set but empty: the C library's UTC
      {"CET-1CEST,M3.5.0,M10.5.0/3", ""},  // a rule names no zone
      {"<+0330>-3:30", ""},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Tz);
    const testing_support::ScopedEnv Tz("TZ", C.Tz);
    EXPECT_EQ(SystemTimeZoneName(), C.Name);
  }
}

}  // namespace
