/*
 * Chooses a Windows ANSI code page from a locale's language and script, and converts text between
 * such a page and QString. The environment names the locale, AnsiCodePageFor maps it to a number,
 * and CurrentAnsiCodePage keeps that number as the default for both conversions, which pass
 * through UTF-8.
 */
#include "calendar/ui/ansi_codepage.h"

#include <cstdlib>
#include <initializer_list>

#include "platform/code_page.h"

namespace {

// An empty variable counts as unset: with LC_ALL empty, LC_TIME unset and LANG "ru_RU.UTF-8" the
// result is "ru_RU.UTF-8", which leads to 1251.
std::string FirstSetVariable(std::initializer_list<const char*> Names) {
  for (const char* name : Names) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "C";
}

}  // namespace

int AnsiCodePageFor(const QLocale& Locale) {
  // Decides for languages written in two scripts: Serbian gets 1251 in Cyrillic and 1250 in Latin.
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
      return 1250;
    case QLocale::Bosnian:
    case QLocale::Serbian:
      return cyrillic ? 1251 : 1250;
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
      return 1251;
    case QLocale::Greek:
      return 1253;
    case QLocale::Azerbaijani:
    case QLocale::Uzbek:
      return cyrillic ? 1251 : 1254;
    case QLocale::Turkish:
      return 1254;
    case QLocale::Hebrew:
    case QLocale::Yiddish:
      return 1255;
    case QLocale::Arabic:
    case QLocale::CentralKurdish:
    case QLocale::Pashto:
    case QLocale::Persian:
    case QLocale::Urdu:
    case QLocale::Uyghur:
      return 1256;
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
      return 1257;
    case QLocale::Vietnamese:
      return 1258;
    case QLocale::Thai:
      return 874;
    case QLocale::Japanese:
      return 932;
    case QLocale::Chinese:
      // The script decides, not the country alone: zh_TW implies Traditional Han and gets 950,
      // zh_CN gets 936.
      return Locale.script() == QLocale::TraditionalHanScript ? 950 : 936;
    case QLocale::Korean:
      return 949;
    default:
      // The "C" locale also ends here.
      return 1252;
  }
}

QLocale SystemTimeLocale() {
  return QLocale(QString::fromLocal8Bit(FirstSetVariable({"LC_ALL", "LC_TIME", "LANG"})));
}

int CurrentAnsiCodePage() {
  // Set on the first call and kept, so later changes to the environment have no effect on the
  // running program.
  static const int codePage = AnsiCodePageFor(SystemTimeLocale());
  return codePage;
}

std::string ToAnsi(const QString& Text, int CodePage) {
  // Held in a local because the view passed on points into its bytes.
  const QByteArray utf8 = Text.toUtf8();
  return Utf8ToCodePage(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), CodePage);
}

QString FromAnsi(const std::string& Bytes, int CodePage) {
  return QString::fromStdString(CodePageToUtf8(Bytes, CodePage));
}
