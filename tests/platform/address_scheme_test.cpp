// Which text is an address, and what of an address a message may show.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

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

TEST(AddressSchemeTest, AnAddressIsSplitFromItsPasswordForKeeping) {
  struct TCase {
    std::string Given;
    std::string Address;
    std::optional<std::string> Password;
  };
  const TCase Cases[] = {
      {"https://anna:pw@h/x", "https://anna@h/x", "pw"},
      {"webcal://anna:pw@example.org:8443/cal.ics?x=1#top", "webcal://anna@example.org:8443/cal.ics?x=1#top", "pw"},
      {"HTTP://anna:pw@127.0.0.1:5232/user/calendar/", "HTTP://anna@127.0.0.1:5232/user/calendar/", "pw"},
      // Percent-encoded as a URL carries it, or pasted as it is.
      {"https://anna:p%40ss%2F%20w%C3%B6rd@h/x", "https://anna@h/x", "p@ss/ wörd"},
      {"https://anna:p@ss@h/x", "https://anna@h/x", "p@ss"},
      {"https://anna:se#cret@h/x", "https://anna@h/x", "se#cret"},
      {"https://anna:s/e?c#r@et@example.org", "https://anna@example.org", "s/e?c#r@et"},
      {"https://anna:100%@h/", "https://anna@h/", "100%"},
      // A collection named by an e-mail address keeps its path.
      {"https://anna:pw@dav.example.org/dav/anna@example.org/", "https://anna@dav.example.org/dav/anna@example.org/",
       "pw"},
      {"https://anna:@h/x", "https://anna@h/x", ""},
      {"https://anna@h/x", "https://anna@h/x", std::nullopt},
      {"https://h/x", "https://h/x", std::nullopt},
      {"https://h:8443/x@y", "https://h:8443/x@y", std::nullopt},
      {"/home/anna/family.ics", "/home/anna/family.ics", std::nullopt},
      {"calendar:with@colon.ics", "calendar:with@colon.ics", std::nullopt},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Given);
    const TAddressAndPassword Parts = SplitPassword(Case.Given);
    EXPECT_EQ(Parts.Address, Case.Address);
    EXPECT_EQ(Parts.Password, Case.Password);
    EXPECT_EQ(WithoutPasswordPart(Case.Given), Case.Address);
  }
}

TEST(AddressSchemeTest, APasswordPutBackIsEncodedForTheUserInformationAndSplitsOffAgain) {
  struct TCase {
    std::string Address;
    std::string Password;
    std::string Expected;
  };
  const TCase Cases[] = {
      {"https://anna@h/x", "pw", "https://anna:pw@h/x"},
      {"https://anna@h/x", "p@ss:w/o?r#d %", "https://anna:p%40ss%3Aw%2Fo%3Fr%23d%20%25@h/x"},
      {"https://anna@h/x", "wörd-._~", "https://anna:w%C3%B6rd-._~@h/x"},
      {"https://anna@h/x", "", "https://anna:@h/x"},
      {"webcal://anna%40example.org@h:8443/dav/anna@example.org/", "pw",
       "webcal://anna%40example.org:pw@h:8443/dav/anna@example.org/"},
      {"https://anna:old@h/x", "new", "https://anna:new@h/x"},
      {"https://h/x", "pw", "https://h/x"},
      {"/home/anna/family.ics", "pw", "/home/anna/family.ics"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Address);
    const std::string Address = WithPassword(Case.Address, Case.Password);
    EXPECT_EQ(Address, Case.Expected);
    if (Address == Case.Address) continue;
    EXPECT_EQ(SplitPassword(Address).Password, Case.Password);
    EXPECT_EQ(SplitPassword(Address).Address, WithoutPasswordPart(Case.Address));
    EXPECT_EQ(WithoutPassword(Address).find(Case.Password.empty() ? "\x01" : Case.Password), std::string::npos);
  }
}

TEST(AddressSchemeTest, AnAddressNeedsAPasswordWithAUserNameAndNone) {
  const std::pair<std::string, bool> Cases[] = {
      {"https://anna@h/x", true},
      {"http://anna@127.0.0.1:5232/user/", true},
      {"webcal://anna@example.org/cal.ics", true},
      {"https://anna:pw@h/x", false},
      {"https://anna:@h/x", false},
      {"https://h/x", false},
      {"https://@h/x", false},
      {"https://h/dav/anna@example.org/", false},
      {"ftp://anna@h/x", false},
      {"file://anna@h/x", false},
      {"/home/anna@example.org/family.ics", false},
  };
  for (const auto& [Address, Needs] : Cases) EXPECT_EQ(NeedsPassword(Address), Needs) << Address;
}

TEST(AddressSchemeTest, PercentDecodingLeavesWhatIsNoCodeAsItIs) {
  const std::pair<std::string, std::string> Cases[] = {
      {"my%20family.ics", "my family.ics"}, {"%C3%A9t%c3%a9", "\xC3\xA9t\xC3\xA9"}, {"100%", "100%"},
      {"%4", "%4"},                         {"%zz%41", "%zzA"},                   {"%", "%"},
  };
  for (const auto& [Text, Decoded] : Cases) EXPECT_EQ(PercentDecoded(Text), Decoded) << Text;
}

}  // namespace
