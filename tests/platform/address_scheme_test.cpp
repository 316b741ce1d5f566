// Which text is an address, and what of an address a message may show.

#include <gtest/gtest.h>

#include <string>

#include "platform/address_scheme.h"

namespace {

TEST(AddressSchemeTest, TellsAddressesFromPaths) {
  const std::pair<std::string, std::string> Cases[] = {
      {"https://example.org/a.ics", "https"}, {"WebCal://example.org/a.ics", "webcal"},
      {"file:///home/ana/a.ics", "file"},     {"ftp://example.org/a.ics", "ftp"},
      {"calendar.ics", ""},                   {"C:\\Users\\ana\\a.ics", ""},
      {"./http://x", ""},                     {"1http://x", ""},
      {"://x", ""},                           {"-", ""},
  };
  for (const auto& [Text, Scheme] : Cases) EXPECT_EQ(AddressScheme(Text), Scheme) << Text;
}

TEST(AddressSchemeTest, NoPartOfAPasswordIsShown) {
  const std::pair<std::string, std::string> Cases[] = {
      {"https://ana:secret@example.org/cal.ics", "https://ana:***@example.org/cal.ics"},
      {"https://ana:secret@127.0.0.1:5232/cal/", "https://ana:***@127.0.0.1:5232/cal/"},
      {"https://ana:se#cret@example.org/cal.ics", "https://ana:***@example.org/cal.ics"},
      {"https://ana:se?cret@example.org/cal.ics", "https://ana:***@example.org/cal.ics"},
      {"https://ana:se/cret@example.org/cal.ics", "https://ana:***@example.org/cal.ics"},
      {"https://ana:p@ss@example.org/cal.ics", "https://ana:***@example.org/cal.ics"},
      {"https://ana:s/e?c#r@et@example.org", "https://ana:***@example.org"},
      // A path with an '@' hides more than the password, never less.
      {"https://ana:secret@example.org/dav/ana@example.org/", "https://ana:***@example.org/"},
      {"https://ana@example.org/cal.ics", "https://ana@example.org/cal.ics"},
      {"https://example.org:8443/cal.ics", "https://example.org:8443/cal.ics"},
      {"calendar:with@colon.ics", "calendar:with@colon.ics"},
  };
  for (const auto& [Address, Shown] : Cases) EXPECT_EQ(WithoutPassword(Address), Shown) << Address;
}

}  // namespace
