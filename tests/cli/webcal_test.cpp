// A webcal:// address is fetched over https, its certificate checked:
// against the TLS test server, whose certificate nothing trusts, it fails
// as the https:// address does, and against the plain http server it
// does not fall back to http (tests/support/with_test_servers.sh starts
// both).

#include <cstdlib>
#include <string>

#include "tests/cli/cli_fixture.h"

namespace {

std::string Server(const char* Variable) {
  const char* Address = std::getenv(Variable);
  return Address == nullptr ? "" : Address;
}

// The address Address (http:// or https://) with the webcal scheme.
std::string Webcal(const std::string& Address) { return "webcal" + Address.substr(Address.find("://")); }

class WebcalTest : public CliTest {
 protected:
  void SetUp() override {
    for (const char* Variable : {"DAYLOOM_TEST_HTTP", "DAYLOOM_TEST_HTTPS"})
      ASSERT_FALSE(Server(Variable).empty()) << Variable << " is not set: run under with_test_servers.sh";
  }
};

TEST_F(WebcalTest, IsFetchedOverHttpsWithTheCertificateChecked) {
  const std::string Secure = Server("DAYLOOM_TEST_HTTPS") + "/bytes/10";
  const CliRun Https = Run({"--events", Secure, "--agenda"});
  EXPECT_EQ(Https.Status, 1);
  EXPECT_EQ(Https.Err, "dayloom-cli: " + Secure + ": certificate not trusted\n");

  const CliRun Tool = Run({"--events", Webcal(Secure), "--agenda"});
  EXPECT_EQ(Tool.Status, 1);
  EXPECT_EQ(Tool.Err, "dayloom-cli: " + Webcal(Secure) + ": certificate not trusted\n");

  // Plain http answers ten bytes that are no calendar; https finds no TLS there.
  const std::string Plain = Server("DAYLOOM_TEST_HTTP") + "/bytes/10";
  const CliRun Http = Run({"--events", Plain, "--agenda"});
  EXPECT_EQ(Http.Err, "dayloom-cli: " + Plain + ": holds no iCalendar data\n");
  const CliRun NotHttp = Run({"--events", Webcal(Plain), "--agenda"});
  EXPECT_EQ(NotHttp.Status, 1);
  EXPECT_EQ(NotHttp.Err.find("holds no iCalendar data"), std::string::npos) << NotHttp.Err;
}

}  // namespace
