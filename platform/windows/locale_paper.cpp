// The locale's paper on Windows: the user's regional settings keep it as a
// paper number.

#include <windows.h>

#include <cstdlib>

#include "platform/locale_paper.h"

std::optional<PaperMillimetres> LocalePaperSize() {
  char number[8];
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, number, sizeof number) <= 0) return std::nullopt;
  switch (std::atoi(number)) {
    case 1:  // Letter
      return PaperMillimetres{216, 279};
    case 5:  // Legal
      return PaperMillimetres{216, 356};
    case 8:  // A3
      return PaperMillimetres{297, 420};
    case 9:  // A4
      return PaperMillimetres{210, 297};
    default:
      return std::nullopt;
  }
}
