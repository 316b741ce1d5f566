// Code page conversion on Linux, through glibc's iconv.

#include "platform/code_page.h"
#include "platform/charset.h"
#include "platform/utf8.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <vector>

namespace {

// One iconv conversion, closed when it goes.
class TConverter {
 public:
  TConverter(const std::string& To, const std::string& From) : FHandle(iconv_open(To.c_str(), From.c_str())) {}
  ~TConverter() {
    if (Ok()) iconv_close(FHandle);
  }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  bool Ok() const { return FHandle != reinterpret_cast<iconv_t>(-1); }

  // Input converted; a sequence that cannot be converted becomes "?", and
  // SkipLength says how many input bytes that sequence has.
  std::string Convert(std::string_view Input, std::size_t (*SkipLength)(std::string_view Rest)) {
    std::string output;
    std::vector<char> buffer(Input.size() * 4 + 16);
    char* in = const_cast<char*>(Input.data());
    std::size_t inLeft = Input.size();
    while (inLeft > 0) {
      char* out = buffer.data();
      std::size_t outLeft = buffer.size();
      const std::size_t result = iconv(FHandle, &in, &inLeft, &out, &outLeft);
      const int error = errno;
      output.append(buffer.data(), out);
      if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
      const std::size_t skip = std::min(inLeft, SkipLength(std::string_view(in, inLeft)));
      output += '?';
      in += skip;
      inLeft -= skip;
    }
    char* out = buffer.data();
    std::size_t outLeft = buffer.size();
    iconv(FHandle, nullptr, nullptr, &out, &outLeft);  // a pending character of a stateful code page
    output.append(buffer.data(), out);
    return output;
  }

 private:
  iconv_t FHandle;
};

// glibc's transliteration tables follow the thread's LC_CTYPE. The
// conversion runs under C.UTF-8, whose tables hold the best fits, so the
// bytes do not depend on the user's locale. The locale is made once.
class TTransliterationLocale {
 public:
  TTransliterationLocale() {
    static const locale_t bestFits = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (bestFits != static_cast<locale_t>(nullptr)) FPrevious = uselocale(bestFits);
  }
  ~TTransliterationLocale() {
    if (FPrevious != static_cast<locale_t>(nullptr)) uselocale(FPrevious);
  }
  TTransliterationLocale(const TTransliterationLocale&) = delete;
  TTransliterationLocale& operator=(const TTransliterationLocale&) = delete;

 private:
  locale_t FPrevious = static_cast<locale_t>(nullptr);
};

// The bytes of the character Rest starts with, or of the stretch that
// stands for one U+FFFD.
std::size_t Utf8SequenceLength(std::string_view Rest) { return DecodeUtf8(Rest).Length; }

std::size_t OneByte(std::string_view) { return 1; }

std::string IconvName(int CodePage) { return "CP" + std::to_string(CodePage); }

}  // namespace

std::string CharsetToUtf8(std::string_view Bytes, const std::string& Charset) {
  TConverter converter("UTF-8", Charset);
  if (!converter.Ok()) return "";
  return converter.Convert(Bytes, OneByte);
}

std::string CodePageToUtf8(std::string_view Bytes, int CodePage) {
  if (CodePage == Utf8CodePage) return ValidUtf8(Bytes);
  return CharsetToUtf8(Bytes, IconvName(CodePage));
}

std::string Utf8ToCodePage(std::string_view Utf8, int CodePage) {
  if (CodePage == Utf8CodePage) return ValidUtf8(Utf8);
  const TTransliterationLocale bestFits;
  TConverter converter(IconvName(CodePage) + "//TRANSLIT", "UTF-8");
  if (!converter.Ok()) return "";
  return converter.Convert(Utf8, Utf8SequenceLength);
}
