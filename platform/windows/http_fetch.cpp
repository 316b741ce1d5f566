// Fetching an address on Windows with WinHTTP, synchronously. Redirects
// are followed here one at a time rather than by WinHTTP, so that the
// limit, the schemes allowed and the total time are this program's. WinHTTP
// checks the server's certificate against the system's trusted roots, and
// nothing here turns that off. The user name and password an address
// carries answer the server's request for them (Basic), as libcurl does
// on Linux: from that server only, never from one a redirect leads to.

#include <windows.h>
#include <shlwapi.h>
#include <winhttp.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/address_scheme.h"
#include "platform/byte_size_text.h"
#include "platform/http_fetch.h"
#include "platform/windows/wide_text.h"

namespace {

class THandle {
 public:
  explicit THandle(HINTERNET Handle) : FHandle(Handle) {}
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  ~THandle() {
    if (FHandle != nullptr) WinHttpCloseHandle(FHandle);
  }
  HINTERNET Get() const { return FHandle; }

 private:
  HINTERNET FHandle;
};

// The time a whole fetch may take, redirects included.
class TDeadline {
 public:
  explicit TDeadline(int Seconds) : FSeconds(Seconds), FEnd(GetTickCount64() + 1000ull * Seconds) {}
  // How long a wait may take: the milliseconds left and a little more, so
  // that a wait cut short by it always finds the deadline passed.
  int Remaining() const {
    constexpr ULONGLONG Slack = 50;
    const ULONGLONG now = GetTickCount64();
    return now >= FEnd ? static_cast<int>(Slack) : static_cast<int>(std::min<ULONGLONG>(FEnd - now + Slack, 0x7FFFFFFF));
  }
  bool Passed() const { return GetTickCount64() >= FEnd; }
  std::string Text() const { return "timed out after " + std::to_string(FSeconds) + " s"; }

 private:
  int FSeconds;
  ULONGLONG FEnd;
};

// What went wrong, in the words the caller shows. SecureFlags are the
// certificate problems WinHTTP reported for a failed secure connection.
std::string ReasonOf(DWORD Error, DWORD SecureFlags, const TFetchLimits& Limits, const TDeadline& Deadline) {
  // Whatever a wait that ran out of time reports (wine's WinHTTP gives
  // the socket's own error), the fetch has timed out.
  if (Deadline.Passed()) return Deadline.Text();
  switch (Error) {
    case ERROR_WINHTTP_TIMEOUT:
      return "could not connect within " + std::to_string(Limits.ConnectTimeoutSeconds) + " s";
    case ERROR_WINHTTP_CANNOT_CONNECT:
      return "could not connect";
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      return "host not found";
    case ERROR_WINHTTP_CONNECTION_ERROR:
      return "connection lost";
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
      return "not an HTTP answer";
    case ERROR_WINHTTP_INVALID_URL:
    case ERROR_WINHTTP_UNRECOGNIZED_SCHEME:
      return "not an http or https address";
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
      if (SecureFlags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_CN_INVALID) return "certificate is for another host";
      if (SecureFlags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_DATE_INVALID) return "certificate expired";
      if (SecureFlags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_REVOKED) return "certificate revoked";
      if (SecureFlags & WINHTTP_CALLBACK_STATUS_FLAG_INVALID_CA) return "certificate not trusted";
      // What wine's WinHTTP reports for any refused certificate.
      return "secure connection failed";
    default:
      return "network error " + std::to_string(Error);
  }
}

// Collects the certificate problems of a failed secure connection.
void CALLBACK OnSecureFailure(HINTERNET, DWORD_PTR Context, DWORD Status, LPVOID Information, DWORD Length) {
  if (Status == WINHTTP_CALLBACK_STATUS_SECURE_FAILURE && Length >= sizeof(DWORD))
    *reinterpret_cast<DWORD*>(Context) |= *static_cast<DWORD*>(Information);
}

struct TAddress {
  bool Secure = false;
  std::wstring Host;
  INTERNET_PORT Port = 0;
  std::wstring Target;  // the path and query, without a fragment
};

// Url split into what WinHTTP connects to and asks for; raises
// EFetchError(Reason) for anything but an http or https address.
TAddress Split(const std::wstring& Url, const std::string& Reason) {
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(Url.c_str(), 0, 0, &parts) ||
      (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) || parts.dwHostNameLength == 0)
    throw EFetchError(Reason);
  TAddress address;
  address.Secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  address.Host.assign(parts.lpszHostName, parts.dwHostNameLength);
  address.Port = parts.nPort;
  address.Target.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
  address.Target.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  address.Target = address.Target.substr(0, address.Target.find(L'#'));
  if (address.Target.empty()) address.Target = L"/";
  return address;
}

// A header of the answer, "" when it has none.
std::wstring Header(HINTERNET Request, DWORD Query) {
  DWORD bytes = 0;
  WinHttpQueryHeaders(Request, Query, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &bytes,
                      WINHTTP_NO_HEADER_INDEX);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || bytes == 0) return L"";
  std::wstring value(bytes / sizeof(wchar_t), L'\0');
  if (!WinHttpQueryHeaders(Request, Query, WINHTTP_HEADER_NAME_BY_INDEX, value.data(), &bytes,
                           WINHTTP_NO_HEADER_INDEX))
    return L"";
  value.resize(bytes / sizeof(wchar_t));
  return value;
}

// A redirect's Location read against the address that gave it.
std::wstring Resolve(const std::wstring& Base, const std::wstring& Location) {
  // The first call tells the length, when the guess was short.
  DWORD length = static_cast<DWORD>(Base.size() + Location.size() + 1);
  std::wstring combined(length, L'\0');
  HRESULT result = UrlCombineW(Base.c_str(), Location.c_str(), combined.data(), &length, 0);
  if (result == E_POINTER) {
    combined.assign(length, L'\0');
    result = UrlCombineW(Base.c_str(), Location.c_str(), combined.data(), &length, 0);
  }
  if (FAILED(result)) return L"";
  combined.resize(length);
  return combined;
}

// The user name and password of "scheme://user:password@host/...",
// percent-decoded; none when the address has no password.
struct TSignIn {
  std::wstring User;
  std::wstring Password;
};

std::optional<TSignIn> SignInOf(const std::string& Url) {
  const TAddressAndPassword parts = SplitPassword(Url);
  const std::size_t at = UserNameEnd(parts.Address);
  if (!parts.Password || at == std::string::npos) return std::nullopt;
  const std::size_t start = parts.Address.find("://") + 3;
  return TSignIn{Utf8ToWide(PercentDecoded(std::string_view(parts.Address).substr(start, at - start))),
                 Utf8ToWide(*parts.Password)};
}

bool IsRedirect(DWORD Status) {
  return Status == 301 || Status == 302 || Status == 303 || Status == 307 || Status == 308;
}

class TFetch {
 public:
  explicit TFetch(const TFetchLimits& Limits) : FLimits(Limits), FDeadline(Limits.TotalTimeoutSeconds) {}

  std::string Run(const std::string& Url) {
    THandle session(WinHttpOpen(L"Dayloom", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                WINHTTP_NO_PROXY_BYPASS, 0));
    if (session.Get() == nullptr) Fail();
    std::wstring address = Utf8ToWide(Url);
    std::string notHttp = "not an http or https address";
    const std::optional<TSignIn> signIn = SignInOf(Url);
    const TAddress first = Split(address, notHttp);
    for (int redirects = 0;; ++redirects) {
      const TAddress parts = Split(address, notHttp);
      THandle connection(WinHttpConnect(session.Get(), parts.Host.c_str(), parts.Port, 0));
      if (connection.Get() == nullptr) Fail();
      THandle request(WinHttpOpenRequest(connection.Get(), L"GET", parts.Target.c_str(), nullptr,
                                         WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                         parts.Secure ? WINHTTP_FLAG_SECURE : 0));
      if (request.Get() == nullptr) Fail();
      Send(request.Get());
      DWORD status = Status(request.Get());
      const bool sameServer = parts.Host == first.Host && parts.Port == first.Port && parts.Secure == first.Secure;
      if (status == 401 && signIn && sameServer && OffersBasic(request.Get())) {
        if (!WinHttpSetCredentials(request.Get(), WINHTTP_AUTH_TARGET_SERVER, WINHTTP_AUTH_SCHEME_BASIC,
                                   signIn->User.c_str(), signIn->Password.c_str(), nullptr))
          Fail();
        Send(request.Get());
        status = Status(request.Get());
      }
      if (IsRedirect(status)) {
        const std::wstring location = Header(request.Get(), WINHTTP_QUERY_LOCATION);
        if (!location.empty()) {
          if (redirects == FLimits.MaxRedirects)
            throw EFetchError("more than " + std::to_string(FLimits.MaxRedirects) + " redirects");
          address = Resolve(address, location);
          notHttp = "redirected to a non-http address";
          continue;
        }
      }
      if (status < 200 || status > 299) {
        const std::string text = WideToUtf8(Header(request.Get(), WINHTTP_QUERY_STATUS_TEXT));
        throw EFetchError("HTTP " + std::to_string(status) + (text.empty() ? "" : " " + text), static_cast<int>(status));
      }
      return Body(request.Get());
    }
  }

 private:
  [[noreturn]] void Fail() const {
    throw EFetchError(ReasonOf(GetLastError(), FSecureFlags, FLimits, FDeadline));
  }

  // Every wait is bounded by the time that is left.
  void LimitWaits(HINTERNET Request) const {
    const int left = FDeadline.Remaining();
    const int connect = std::min(left, 1000 * FLimits.ConnectTimeoutSeconds);
    WinHttpSetTimeouts(Request, connect, connect, left, left);
  }

  void Send(HINTERNET Request) {
    DWORD feature = WINHTTP_DISABLE_REDIRECTS;
    WinHttpSetOption(Request, WINHTTP_OPTION_DISABLE_FEATURE, &feature, sizeof feature);
    DWORD_PTR context = reinterpret_cast<DWORD_PTR>(&FSecureFlags);
    WinHttpSetOption(Request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context);
    WinHttpSetStatusCallback(Request, OnSecureFailure, WINHTTP_CALLBACK_FLAG_SECURE_FAILURE, 0);
    LimitWaits(Request);
    if (!WinHttpSendRequest(Request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(Request, nullptr))
      Fail();
  }

  // Whether a 401 answer asks for Basic sign-in.
  static bool OffersBasic(HINTERNET Request) {
    DWORD supported = 0, preferred = 0, target = 0;
    return WinHttpQueryAuthSchemes(Request, &supported, &preferred, &target) &&
           (supported & WINHTTP_AUTH_SCHEME_BASIC) && target == WINHTTP_AUTH_TARGET_SERVER;
  }

  DWORD Status(HINTERNET Request) const {
    DWORD status = 0, bytes = sizeof status;
    if (!WinHttpQueryHeaders(Request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &bytes, WINHTTP_NO_HEADER_INDEX))
      Fail();
    return status;
  }

  std::string Body(HINTERNET Request) const {
    const EFetchError tooLarge("larger than " + ByteSizeText(FLimits.MaxBytes));
    // A length announced beyond the cap is refused before any of it is read.
    const std::string announced = WideToUtf8(Header(Request, WINHTTP_QUERY_CONTENT_LENGTH));
    unsigned long long length = 0;
    const auto [end, error] = std::from_chars(announced.data(), announced.data() + announced.size(), length);
    if ((error == std::errc() && length > FLimits.MaxBytes) || error == std::errc::result_out_of_range)
      throw tooLarge;
    std::string body;
    char buffer[64 * 1024];
    for (;;) {
      // Only what has arrived is read, so that a server that trickles its
      // body cannot hold a read past the deadline.
      LimitWaits(Request);
      DWORD available = 0;
      if (!WinHttpQueryDataAvailable(Request, &available)) Fail();
      if (available == 0) return body;
      DWORD read = 0;
      if (!WinHttpReadData(Request, buffer, std::min<DWORD>(available, sizeof buffer), &read)) Fail();
      if (read == 0) return body;
      if (read > FLimits.MaxBytes - body.size()) throw tooLarge;
      body.append(buffer, read);
      if (FDeadline.Passed()) throw EFetchError(FDeadline.Text());
    }
  }

  const TFetchLimits& FLimits;
  TDeadline FDeadline;
  DWORD FSecureFlags = 0;
};

}  // namespace

std::string FetchAddress(const std::string& Url, const TFetchLimits& Limits) { return TFetch(Limits).Run(Url); }
