// FetchAddress, the same contract on both systems (libcurl on Linux,
// WinHTTP on Windows): the body of a 2xx answer after redirects, every
// other end an EFetchError that says why in the same few words. From real
// servers on loopback, which tests/support/with_test_servers.sh starts
// around this program and names in the environment: Radicale holding
// tests/support/server_calendar.ics in the collection /user/calendar/, a
// server of redirects, sizes and slow answers (also over TLS, with a
// certificate that nothing trusts), and a port where nothing listens.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/http_fetch.h"

namespace {

std::string Server(const char* Variable) {
  const char* address = std::getenv(Variable);
  return address == nullptr ? "" : address;
}

TFetchLimits Limits(std::size_t MaxBytes, int MaxRedirects = 8, int TotalTimeoutSeconds = 120) {
  TFetchLimits limits;
  limits.MaxBytes = MaxBytes;
  limits.MaxRedirects = MaxRedirects;
  limits.TotalTimeoutSeconds = TotalTimeoutSeconds;
  return limits;
}

class FetchAddressTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* variable : {"DAYLOOM_TEST_RADICALE", "DAYLOOM_TEST_HTTP", "DAYLOOM_TEST_HTTPS", "DAYLOOM_TEST_CLOSED"})
      ASSERT_FALSE(Server(variable).empty()) << variable << " is not set: run under with_test_servers.sh";
  }
};

// The message of the EFetchError that fetching Url raises, or "fetched".
std::string ErrorOf(const std::string& Url, const TFetchLimits& Limits) {
  try {
    FetchAddress(Url, Limits);
    return "fetched";
  } catch (const EFetchError& error) {
    return error.what();
  }
}

TEST_F(FetchAddressTest, GetsTheWholeCalendarOfARadicaleCollection) {
  const std::string body = FetchAddress(Server("DAYLOOM_TEST_RADICALE") + "/user/calendar/");
  EXPECT_EQ(body.rfind("BEGIN:VCALENDAR\r\n", 0), 0u) << body;
  EXPECT_NE(body.find("UID:harvest-fair@dayloom.test\r\n"), std::string::npos) << body;
  EXPECT_NE(body.find("SUMMARY:Harvest fair \xe2\x80\x93 K\xc3\xbcrbisfest\r\n"), std::string::npos) << body;
  EXPECT_NE(body.find("UID:choir@dayloom.test\r\n"), std::string::npos) << body;
  EXPECT_NE(body.find("RRULE:FREQ=WEEKLY;COUNT=3\r\n"), std::string::npos) << body;
  EXPECT_NE(body.find("END:VCALENDAR"), std::string::npos) << body;
}

TEST_F(FetchAddressTest, FollowsRedirectsUpToTheLimit) {
  // Absolute and relative Locations in turn, over a chain as long as the limit.
  EXPECT_EQ(FetchAddress(Server("DAYLOOM_TEST_HTTP") + "/redirect/3", Limits(1024, 3)), "arrived");
  EXPECT_EQ(FetchAddress(Server("DAYLOOM_TEST_HTTP") + "/redirect/8"), "arrived");
  // A permanent redirect to a path on the same server.
  EXPECT_EQ(FetchAddress(Server("DAYLOOM_TEST_HTTP") + "/moved-to//bytes/7"), "xxxxxxx");
  // Up to the cap exactly: with a length, in chunks, and ended by the
  // connection's end.
  EXPECT_EQ(FetchAddress(Server("DAYLOOM_TEST_HTTP") + "/bytes/1000", Limits(1000)), std::string(1000, 'x'));
  EXPECT_EQ(FetchAddress(Server("DAYLOOM_TEST_HTTP") + "/stream/10000", Limits(10000)), std::string(10000, 'x'));
  EXPECT_EQ(FetchAddress(Server("DAYLOOM_TEST_HTTP") + "/unannounced/4096", Limits(4096)), std::string(4096, 'x'));
}

struct TFailure {
  const char* Name;
  const char* Server;  // the environment variable, or nullptr for a whole address
  const char* Path;
  TFetchLimits Limits;
  const char* Error;
};

const TFailure Failures[] = {
    {"missing collection", "DAYLOOM_TEST_RADICALE", "/user/missing/", {}, "HTTP 404 Not Found"},
    {"server error", "DAYLOOM_TEST_HTTP", "/status/500", {}, "HTTP 500 Internal Server Error"},
    {"a status of its own", "DAYLOOM_TEST_HTTP", "/status/418", {}, "HTTP 418 I'm a Teapot"},
    {"nothing listens", "DAYLOOM_TEST_CLOSED", "/calendar.ics", {}, "could not connect"},
    {"one redirect too many", "DAYLOOM_TEST_HTTP", "/redirect/4", Limits(1024, 3), "more than 3 redirects"},
    {"redirects beyond the default limit", "DAYLOOM_TEST_HTTP", "/redirect/9", {}, "more than 8 redirects"},
    {"no redirects allowed", "DAYLOOM_TEST_HTTP", "/redirect/1", Limits(1024, 0), "more than 0 redirects"},
    {"redirect to ftp", "DAYLOOM_TEST_HTTP", "/redirect-to/ftp://127.0.0.1/calendar.ics", {},
     "redirected to a non-http address"},
    {"redirect to a file", "DAYLOOM_TEST_HTTP", "/redirect-to/file:///etc/passwd", {},
     "redirected to a non-http address"},
    {"calendar over the cap", "DAYLOOM_TEST_RADICALE", "/user/calendar/", Limits(100), "larger than 100 bytes"},
    {"length over the cap", "DAYLOOM_TEST_HTTP", "/bytes/1025", Limits(1024), "larger than 1 KiB"},
    {"stream over the cap", "DAYLOOM_TEST_HTTP", "/stream/10001", Limits(10000), "larger than 10000 bytes"},
    {"unannounced body over the cap", "DAYLOOM_TEST_HTTP", "/unannounced/4097", Limits(4096), "larger than 4 KiB"},
    {"default cap", "DAYLOOM_TEST_HTTP", "/bytes/67108865", {}, "larger than 64 MiB"},
    {"slow body", "DAYLOOM_TEST_HTTP", "/slow/10", Limits(1024, 8, 1), "timed out after 1 s"},
    {"late answer", "DAYLOOM_TEST_HTTP", "/wait/10", Limits(1024, 8, 1), "timed out after 1 s"},
    {"ftp address", nullptr, "ftp://127.0.0.1/calendar.ics", {}, "not an http or https address"},
    {"webcal address", nullptr, "webcal://127.0.0.1/calendar.ics", {}, "not an http or https address"},
    {"file address", nullptr, "file:///etc/passwd", {}, "not an http or https address"},
    {"no address at all", nullptr, "calendar.ics", {}, "not an http or https address"},
};

// An address's user name and password sign in where the server asks for
// them, percent-decoded, and go to that server only.
TEST_F(FetchAddressTest, SignsInWithTheUserAndPasswordOfTheAddress) {
  const std::string Http = Server("DAYLOOM_TEST_HTTP");
  const std::string Scheme = Http.substr(0, Http.find("://") + 3);
  const std::string HostAndPort = Http.substr(Scheme.size());
  struct TCase {
    const char* What;
    std::string Url;
    const char* Answer;
  };
  const TCase Cases[] = {
      {"the right password", Scheme + "anna:pa55-w0rd@" + HostAndPort + "/basic-auth/anna/pa55-w0rd",
       "signed in as anna"},
      {"a password percent-encoded",
       Scheme + "anna:p%40ss%3Aw%2Frd@" + HostAndPort + "/basic-auth/anna/p%40ss%3Aw%2Frd", "signed in as anna"},
      {"a wrong password", Scheme + "anna:guess@" + HostAndPort + "/basic-auth/anna/pa55-w0rd", "HTTP 401 Unauthorized"},
      {"no password", Scheme + "anna@" + HostAndPort + "/basic-auth/anna/pa55-w0rd", "HTTP 401 Unauthorized"},
      {"a redirect to another host",
       Scheme + "anna:pa55-w0rd@" + HostAndPort + "/redirect-to/" + Scheme +
           "localhost:" + HostAndPort.substr(HostAndPort.find(':') + 1) + "/basic-auth/anna/pa55-w0rd",
       "HTTP 401 Unauthorized"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    try {
      EXPECT_EQ(FetchAddress(Case.Url), Case.Answer);
    } catch (const EFetchError& Error) {
      EXPECT_EQ(std::string(Error.what()), Case.Answer);
      EXPECT_EQ(Error.Status(), 401);  // what tells the window that a kept password is wrong
    }
  }
}

// TLS is verified: a certificate that nothing trusts is refused. libcurl
// and Windows name the reason; wine's WinHTTP says only that the secure
// connection failed.
TEST_F(FetchAddressTest, RefusesACertificateThatNothingTrusts) {
  const std::string error = ErrorOf(Server("DAYLOOM_TEST_HTTPS") + "/bytes/10", {});
  EXPECT_TRUE(error == "certificate not trusted" || error == "secure connection failed") << error;
}

TEST_F(FetchAddressTest, NamesWhyAnAddressCouldNotBeFetched) {
  for (const TFailure& failure : Failures) {
    const std::string url = (failure.Server != nullptr ? Server(failure.Server) : "") + failure.Path;
    EXPECT_EQ(ErrorOf(url, failure.Limits), failure.Error) << failure.Name << ": " << url;
  }
}

}  // namespace
