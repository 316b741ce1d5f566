#include "calendar/ui/ansi_codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {

// One iconv conversion, closed when it goes.
class Converter {
 public:
  Converter(const std::string& To, const std::string& From) : FHandle(iconv_open(To.c_str(), From.c_str())) {}
  ~Converter() {
    if (Ok()) iconv_close(FHandle);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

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

std::size_t Utf8SequenceLength(std::string_view Rest) {
  const auto lead = static_cast<unsigned char>(Rest[0]);
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::size_t OneByte(std::string_view) { return 1; }

std::string FirstSetVariable(std::initializer_list<const char*> Names) {
  for (const char* name : Names) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "C";
}

}  // namespace

std::string AnsiCodePageFor(const QLocale& Locale) {
  const bool cyrillic = Locale.script() == QLocale::CyrillicScript;
  switch (Locale.language()) {
    case QLocale::Albanian:
    case QLocale::Croatian:
    case QLocale::Czech:
    case QLocale::Hungarian:
    case QLocale::Polish:
    case QLocale::Romanian:
    case QLocale::Slovak:
    case QLocale::Slovenian:
    case QLocale::Turkmen:
      return "CP1250";
    case QLocale::Bosnian:
    case QLocale::Serbian:
      return cyrillic ? "CP1251" : "CP1250";
    case QLocale::Bashkir:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Kazakh:
    case QLocale::Kyrgyz:
    case QLocale::Macedonian:
    case QLocale::Mongolian:
    case QLocale::Russian:
    case QLocale::Sakha:
    case QLocale::Tajik:
    case QLocale::Tatar:
    case QLocale::Ukrainian:
      return "CP1251";
    case QLocale::Greek:
      return "CP1253";
    case QLocale::Azerbaijani:
    case QLocale::Uzbek:
      return cyrillic ? "CP1251" : "CP1254";
    case QLocale::Turkish:
      return "CP1254";
    case QLocale::Hebrew:
    case QLocale::Yiddish:
      return "CP1255";
    case QLocale::Arabic:
    case QLocale::CentralKurdish:
    case QLocale::Pashto:
    case QLocale::Persian:
    case QLocale::Urdu:
    case QLocale::Uyghur:
      return "CP1256";
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
      return "CP1257";
    case QLocale::Vietnamese:
      return "CP1258";
    case QLocale::Thai:
      return "CP874";
    case QLocale::Japanese:
      return "CP932";
    case QLocale::Chinese:
      return Locale.script() == QLocale::TraditionalHanScript ? "CP950" : "CP936";
    case QLocale::Korean:
      return "CP949";
    default:
      return "CP1252";
  }
}

QLocale SystemTimeLocale() {
  return QLocale(QString::fromLocal8Bit(FirstSetVariable({"LC_ALL", "LC_TIME", "LANG"})));
}

const std::string& CurrentAnsiCodePage() {
  static const std::string codePage = AnsiCodePageFor(SystemTimeLocale());
  return codePage;
}

std::string ToAnsi(const QString& Text, const std::string& CodePage) {
  Converter converter(CodePage, "UTF-8");
  if (!converter.Ok()) return "";
  const QByteArray utf8 = Text.toUtf8();
  return converter.Convert(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                           Utf8SequenceLength);
}

QString FromAnsi(const std::string& Bytes, const std::string& CodePage) {
  Converter converter("UTF-8", CodePage);
  if (!converter.Ok()) return QString();
  return QString::fromStdString(converter.Convert(Bytes, OneByte));
}
