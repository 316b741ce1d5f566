// Title casing on Windows: the system's own, under the locale's rules.

#include <windows.h>

#include "platform/title_case.h"
#include "platform/windows/wide_text.h"

namespace {

// Units as Flags map them under Locale; empty when the call fails.
std::wstring Mapped(const std::wstring& Locale, DWORD Flags, std::wstring_view Units) {
  wchar_t mapped[8];
  const int length = LCMapStringEx(Locale.empty() ? LOCALE_NAME_USER_DEFAULT : Locale.c_str(), Flags, Units.data(),
                                   static_cast<int>(Units.size()), mapped, 8, nullptr, nullptr, 0);
  return length > 0 ? std::wstring(mapped, static_cast<std::size_t>(length)) : std::wstring();
}

// Whether Unicode gives the letter no title case of its own although it
// has a capital: Georgian's letters, whose capitals (Mtavruli) are for
// texts all in capitals.
bool TitleCaseIsItself(wchar_t Letter) { return Letter >= 0x10D0 && Letter <= 0x10FF; }

}  // namespace

// Only the first character is mapped, so the rest of the name keeps its
// letters. Where the system has no title case (wine refuses the flag),
// the capital of the locale's own rules (LCMAP_LINGUISTIC_CASING) stands
// in, except for the letters whose title case is themselves.
std::string WithCapitalFirstLetter(std::string_view Utf8Text, const std::string& Locale) {
  const std::wstring wide = Utf8ToWide(Utf8Text);
  if (wide.empty()) return std::string(Utf8Text);
  const std::size_t first = IS_HIGH_SURROGATE(wide[0]) && wide.size() > 1 ? 2 : 1;
  const std::wstring locale = Utf8ToWide(Locale);
  const std::wstring_view letter = std::wstring_view(wide).substr(0, first);
  std::wstring raised = Mapped(locale, LCMAP_TITLECASE, letter);
  if (raised.empty() && !TitleCaseIsItself(wide[0]))
    raised = Mapped(locale, LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, letter);
  if (raised.empty()) return std::string(Utf8Text);
  return WideToUtf8(raised + wide.substr(first));
}
