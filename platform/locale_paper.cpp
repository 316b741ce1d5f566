#include "platform/locale_paper.h"

#include <locale.h>

#if defined(__GLIBC__)
#include <langinfo.h>

#include <cstring>
#endif

namespace {

#if defined(__GLIBC__)
// glibc hands a number item back in the place of the text pointer; its
// word lies at the start of the pointer's bytes.
int NumberItem(nl_item Item, locale_t Locale) {
  const char* text = nl_langinfo_l(Item, Locale);
  unsigned int word = 0;
  std::memcpy(&word, &text, sizeof word);
  return static_cast<int>(word);
}
#endif

}  // namespace

std::optional<PaperMillimetres> LocalePaperSize() {
#if defined(__GLIBC__)
  // A locale object of its own, so the program's locale stays as it is.
  const locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (paper == static_cast<locale_t>(nullptr)) return std::nullopt;
  const PaperMillimetres size{NumberItem(_NL_PAPER_WIDTH, paper), NumberItem(_NL_PAPER_HEIGHT, paper)};
  freelocale(paper);
  return size;
#else
  return std::nullopt;
#endif
}
