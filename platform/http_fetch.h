#pragma once
// Fetching a calendar's address: an http:// or https:// URL, TLS
// certificates verified, redirects followed up to a limit (to http or
// https only), with a connect and a total time-out and a cap on the size
// of the body. libcurl on Linux, WinHTTP on Windows.

#include <cstddef>
#include <string>

#include "platform/errors.h"

struct TFetchLimits {
  std::size_t MaxBytes = std::size_t{64} << 20;  // a longer body is an error
  int MaxRedirects = 8;
  int ConnectTimeoutSeconds = 15;
  int TotalTimeoutSeconds = 120;
};

// Why an address could not be fetched, in a few words, the same on both
// systems: "HTTP 404 Not Found", "could not connect", "could not connect
// within 15 s", "timed out after 120 s", "larger than 64 MiB", "more than
// 8 redirects", "redirected to a non-http address", "not an http or https
// address", "certificate not trusted". The caller names the address.
class EFetchError : public Exception {
 public:
  explicit EFetchError(const std::string& Reason, int Status = 0) : Exception(Reason), FStatus(Status) {}
  // The HTTP status of the answer that refused the address (404, 401 ...);
  // 0 when no answer came.
  int Status() const { return FStatus; }

 private:
  int FStatus;
};

// The body of Url (http or https; turning webcal into https is the
// caller's). An answer other than 2xx after the redirects is an error.
// Raises EFetchError.
std::string FetchAddress(const std::string& Url, const TFetchLimits& Limits = {});
