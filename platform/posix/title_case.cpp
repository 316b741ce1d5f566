// The fonts' module's title casing, by ICU.

#include <unicode/ucasemap.h>

#include <memory>

#include "platform/posix/font_module.h"

namespace {

struct TCaseMapClose {
  void operator()(UCaseMap* Map) const { ucasemap_close(Map); }
};

}  // namespace

// The whole text is one unit to title-case (only its first letter is
// touched), and nothing after that letter is lowered. ICU reads the
// language from the start of the locale name, in either system's form.
std::string CapitalFirstLetterWithIcu(std::string_view Utf8Text, const std::string& Locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UCaseMap, TCaseMapClose> map(
      ucasemap_open(Locale.c_str(), U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE, &status));
  if (U_FAILURE(status)) return std::string(Utf8Text);
  // A capital takes at most three times the bytes of its small letter.
  std::string raised(Utf8Text.size() * 3 + 8, '\0');
  const int32_t length = ucasemap_utf8ToTitle(map.get(), raised.data(), static_cast<int32_t>(raised.size()),
                                              Utf8Text.data(), static_cast<int32_t>(Utf8Text.size()), &status);
  if (U_FAILURE(status)) return std::string(Utf8Text);
  raised.resize(static_cast<std::size_t>(length));
  return raised;
}
