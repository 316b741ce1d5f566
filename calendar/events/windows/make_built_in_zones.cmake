# Writes the C++ table of the zones the Windows programs carry: every
# zone file of libical's own zone data, by its IANA name (the file's path
# under the zoneinfo folder), sorted by name for a binary search.
#   cmake -DZONEINFO=folder -DOUTPUT=file.cpp -P make_built_in_zones.cmake
file(GLOB_RECURSE zone_files RELATIVE ${ZONEINFO} ${ZONEINFO}/*.ics)
# Sorted by the names themselves: "Etc/GMT" before "Etc/GMT+0", which
# "Etc/GMT+0.ics" and "Etc/GMT.ics" would not give.
list(TRANSFORM zone_files REPLACE "\\.ics$" "" OUTPUT_VARIABLE names)
list(SORT names)
set(delimiter "zone")
set(entries "")
foreach(name ${names})
  set(zone_file ${name}.ics)
  file(READ ${ZONEINFO}/${zone_file} text)
  string(REPLACE "\r" "" text "${text}")
  if(text MATCHES "\\)${delimiter}\"")
    message(FATAL_ERROR "${zone_file} holds the raw string's end )${delimiter}\"")
  endif()
  string(APPEND entries "    {\"${name}\", R\"${delimiter}(${text})${delimiter}\"},\n")
endforeach()
list(LENGTH names count)
if(count EQUAL 0)
  message(FATAL_ERROR "No zone files in ${ZONEINFO}")
endif()
file(WRITE ${OUTPUT}.new "// Made when the program is built from libical's zone data (${count} zones).
#include \"calendar/events/windows/built_in_zone_texts.h\"

std::span<const TBuiltInZoneText> BuiltInZoneTexts() {
  static constexpr TBuiltInZoneText Zones[] = {
${entries}  };
  return Zones;
}
")
# An unchanged table leaves the file, and what depends on it, alone.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
