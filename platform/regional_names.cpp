/*
 * Converts all the names or none, because the single CodePage field has to describe every one of
 * them.
 */
#include "platform/regional_names.h"

#include <optional>

RegionalNames InCodePageIfExact(RegionalNames Names, int CodePage) {
  RegionalNames converted = Names;
  converted.CodePage = CodePage;
  bool exact = true;
  const auto convert = [CodePage, &exact](std::string& Name) {
    std::optional<std::string> bytes = Utf8ToCodePageExactly(Name, CodePage);
    if (bytes)
      Name = std::move(*bytes);
    else
      exact = false;
  };
  for (std::string& name : converted.LongDayNames) convert(name);
  for (std::string& name : converted.LongMonthNames) convert(name);
  if (exact) return converted;
  // One inexact name, say the tenth month, discards the whole converted copy; Names was left
  // untouched and is still UTF-8.
  Names.CodePage = Utf8CodePage;
  return Names;
}
