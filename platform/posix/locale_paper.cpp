// The locale's paper on Linux: glibc keeps it with LC_PAPER.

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
int NumberItem(nl_item Item) {
  const char* text = nl_langinfo(Item);
  unsigned int word = 0;
  std::memcpy(&word, &text, sizeof word);
  return static_cast<int>(word);
}
#endif

}  // namespace

std::optional<PaperMillimetres> LocalePaperSize() {
#if defined(__GLIBC__)
  // Only the paper category is taken from the environment; nothing else in
  // the program reads it. (newlocale would spare the global locale but
  // leaks its search path whenever LOCPATH is set.)
  if (setlocale(LC_PAPER, "") == nullptr) return std::nullopt;
  return PaperMillimetres{NumberItem(_NL_PAPER_WIDTH), NumberItem(_NL_PAPER_HEIGHT)};
#else
  return std::nullopt;
#endif
}
