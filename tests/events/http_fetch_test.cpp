// FetchAddress against a server of the test's own on loopback: the body
// of a 2xx answer after redirects; every other end an EFetchError whose
// message says why in a few words.

#include "platform/http_fetch.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/local_server.h"
#include "tests/support/test_support.h"

namespace {

class HttpFetchTest : public ::testing::Test {
 protected:
  std::string Url(const std::string& Path) const { return FServer.Address() + Path; }

  // Members are built in this order and torn down in reverse: the server needs the port and the
  // log's folder first, and is gone before the folder is.
  const int FPort = testing_support::FreeLoopbackPort();
  testing_support::TempFolder FFolder;
  testing_support::LocalServer FServer{
      {"python3", DAYLOOM_ANSWERING_SERVER, std::to_string(FPort)}, FPort, FFolder.File("server.log")};
};

TEST_F(HttpFetchTest, TheBodyOfTheLastAnswer) {
  ASSERT_TRUE(FServer.Ready()) << testing_support::ReadFile(FFolder.File("server.log"));
  const std::string Calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\nEND:VCALENDAR\r\n";
  EXPECT_EQ(FetchAddress(Url("/calendar.ics")), Calendar);
  // The redirecting path must give its target's body, not the redirect's own.
  EXPECT_EQ(FetchAddress(Url("/moved")), Calendar);
}

TEST_F(HttpFetchTest, EveryOtherEndSaysWhy) {
  ASSERT_TRUE(FServer.Ready()) << testing_support::ReadFile(FFolder.File("server.log"));
  // Limits small enough to be reached quickly. Each one reappears in the messages expected below,
  // so a changed limit needs its messages changed too.
  TFetchLimits Small;
  Small.MaxBytes = 4096;
  Small.MaxRedirects = 3;
  Small.TotalTimeoutSeconds = 1;
  struct Case {
    std::string Url;
    std::string Message;
  } const Cases[] = {
      {Url("/nothing-here"), "HTTP 404 Not Found"},
      {Url("/teapot"), "HTTP 418 I'm a Teapot"},
      {Url("/loop"), "more than 3 redirects"},
      {Url("/to-file"), "not an http or https address"},
      {Url("/big"), "larger than 4096 bytes"},
      {Url("/big-unannounced"), "larger than 4096 bytes"},
      {Url("/slow"), "timed out after 1 s"},
      {"file:///etc/passwd", "not an http or https address"},
      {"http://127.0.0.1:" + std::to_string(testing_support::FreeLoopbackPort()) + "/", "could not connect"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Url);
    // The whole text is compared, so a different wording fails as much as a different cause. The
    // last case's port was free when asked for, and the test starts no server on it.
    EXPECT_EQ(testing_support::MessageOf<EFetchError>([&] { FetchAddress(C.Url, Small); }), C.Message);
  }
}

}  // namespace
