// FetchAddress on Linux: libcurl. It is linked only into the events
// module, so that a program that fetches nothing does not load libcurl.

#include "platform/http_fetch.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string_view>

#include "platform/address_scheme.h"
#include "platform/byte_size_text.h"

namespace {

struct TCurlFree {
  void operator()(CURL* Handle) const { curl_easy_cleanup(Handle); }
};

// What the transfer collects: the body up to the cap, and the status line
// of the last answer (after the redirects), for its reason phrase.
struct TTransfer {
  std::string Body;
  std::size_t MaxBytes = 0;
  bool TooLarge = false;
  std::string StatusLine;
};

std::size_t TakeBody(char* Data, std::size_t Size, std::size_t Count, void* Context) {
  auto& Transfer = *static_cast<TTransfer*>(Context);
  const std::size_t Bytes = Size * Count;
  if (Transfer.Body.size() + Bytes > Transfer.MaxBytes) {
    Transfer.TooLarge = true;
    return 0;  // stops the transfer with CURLE_WRITE_ERROR
  }
  Transfer.Body.append(Data, Bytes);
  return Bytes;
}

std::size_t TakeHeader(char* Data, std::size_t Size, std::size_t Count, void* Context) {
  auto& Transfer = *static_cast<TTransfer*>(Context);
  const std::string_view Line(Data, Size * Count);
  if (Line.substr(0, 5) == "HTTP/") {
    Transfer.StatusLine = Line;
    while (!Transfer.StatusLine.empty() && std::isspace(static_cast<unsigned char>(Transfer.StatusLine.back())))
      Transfer.StatusLine.pop_back();
  }
  return Size * Count;
}

// "HTTP 404 Not Found" from the status line "HTTP/1.1 404 Not Found" (HTTP/2
// has no reason phrase: "HTTP 404").
std::string StatusText(long Code, const std::string& StatusLine) {
  std::string Text = "HTTP " + std::to_string(Code);
  const std::size_t CodeAt = StatusLine.find(' ');
  const std::size_t ReasonAt = CodeAt == std::string::npos ? std::string::npos : StatusLine.find(' ', CodeAt + 1);
  if (ReasonAt != std::string::npos && ReasonAt + 1 < StatusLine.size()) Text += StatusLine.substr(ReasonAt);
  return Text;
}

std::string FailureText(CURLcode Code, const TTransfer& Transfer, const TFetchLimits& Limits) {
  if (Transfer.TooLarge || Code == CURLE_FILESIZE_EXCEEDED) return "larger than " + ByteSizeText(Limits.MaxBytes);
  switch (Code) {
    case CURLE_UNSUPPORTED_PROTOCOL:  // the address itself is http or https (IsHttpAddress)
      return "redirected to a non-http address";
    case CURLE_URL_MALFORMAT:
      return "not a valid address";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "host not found";
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "proxy not found";
    case CURLE_COULDNT_CONNECT:
      return "could not connect";
    case CURLE_TOO_MANY_REDIRECTS:
      return "more than " + std::to_string(Limits.MaxRedirects) + " redirects";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "certificate not trusted";
    case CURLE_SSL_CONNECT_ERROR:
      return "secure connection failed";
    default:
      return curl_easy_strerror(Code);
  }
}

// Whether Url is an http:// or https:// address: curl would take
// "calendar.ics" for http://calendar.ics.
bool IsHttpAddress(std::string_view Url) {
  const std::string Scheme = AddressScheme(Url);
  return Scheme == "http" || Scheme == "https";
}

CURL* NewHandle() {
  static std::once_flag Initialised;
  std::call_once(Initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return curl_easy_init();
}

}  // namespace

std::string FetchAddress(const std::string& Url, const TFetchLimits& Limits) {
  if (!IsHttpAddress(Url)) throw EFetchError("not an http or https address");
  const std::unique_ptr<CURL, TCurlFree> Handle(NewHandle());
  if (!Handle) throw EFetchError("cannot start a transfer");
  CURL* const Curl = Handle.get();
  TTransfer Transfer;
  Transfer.MaxBytes = Limits.MaxBytes;

  curl_easy_setopt(Curl, CURLOPT_URL, Url.c_str());
  // http and https only, redirects included: never file://, ftp:// ...
  curl_easy_setopt(Curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(Curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(Curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(Curl, CURLOPT_MAXREDIRS, static_cast<long>(Limits.MaxRedirects));
  curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(Curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(Limits.ConnectTimeoutSeconds));
  curl_easy_setopt(Curl, CURLOPT_TIMEOUT, static_cast<long>(Limits.TotalTimeoutSeconds));
  curl_easy_setopt(Curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Limits.MaxBytes));
  curl_easy_setopt(Curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(Curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(Curl, CURLOPT_USERAGENT, "Dayloom");
  curl_easy_setopt(Curl, CURLOPT_WRITEFUNCTION, TakeBody);
  curl_easy_setopt(Curl, CURLOPT_WRITEDATA, &Transfer);
  curl_easy_setopt(Curl, CURLOPT_HEADERFUNCTION, TakeHeader);
  curl_easy_setopt(Curl, CURLOPT_HEADERDATA, &Transfer);

  const CURLcode Result = curl_easy_perform(Curl);
  if (Result == CURLE_OPERATION_TIMEDOUT) {
    // Which time-out struck: the connection's, or the whole fetch's.
    curl_off_t Connected = 0;
    curl_easy_getinfo(Curl, CURLINFO_CONNECT_TIME_T, &Connected);
    if (Connected == 0 && Limits.ConnectTimeoutSeconds < Limits.TotalTimeoutSeconds)
      throw EFetchError("could not connect within " + std::to_string(Limits.ConnectTimeoutSeconds) + " s");
    throw EFetchError("timed out after " + std::to_string(Limits.TotalTimeoutSeconds) + " s");
  }
  if (Result != CURLE_OK) throw EFetchError(FailureText(Result, Transfer, Limits));
  long Code = 0;
  curl_easy_getinfo(Curl, CURLINFO_RESPONSE_CODE, &Code);
  if (Code < 200 || Code > 299) throw EFetchError(StatusText(Code, Transfer.StatusLine), static_cast<int>(Code));
  return std::move(Transfer.Body);
}
