# Writes the C++ table that maps each Windows time-zone name to its IANA
# name, from CLDR's windowsZones.xml: the zone CLDR gives for the world
# at large (territory "001"), sorted by the Windows name.
#   cmake -DWINDOWS_ZONES=windowsZones.xml -DOUTPUT=file.cpp -P make_windows_zone_names.cmake
file(STRINGS ${WINDOWS_ZONES} lines REGEX "<mapZone [^>]*territory=\"001\"")
set(windows_names "")
set(iana_names "")
foreach(line ${lines})
  if(NOT line MATCHES "other=\"([^\"&]+)\"[^>]* type=\"([^\" &]+)\"")
    message(FATAL_ERROR "Unexpected line in ${WINDOWS_ZONES}: ${line}")
  endif()
  list(APPEND windows_names "${CMAKE_MATCH_1}")
  list(APPEND iana_names "${CMAKE_MATCH_2}")
endforeach()
list(LENGTH windows_names count)
if(count EQUAL 0)
  message(FATAL_ERROR "No zones in ${WINDOWS_ZONES}")
endif()
set(sorted_names ${windows_names})
list(SORT sorted_names)
set(entries "")
foreach(name ${sorted_names})
  list(FIND windows_names "${name}" at)
  list(GET iana_names ${at} iana)
  string(APPEND entries "    {\"${name}\", \"${iana}\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Made when the program is built from CLDR's windowsZones.xml (${count} zones).
#include \"platform/windows/windows_zone_names.h\"

std::span<const TWindowsZoneName> WindowsZoneNames() {
  static constexpr TWindowsZoneName Names[] = {
${entries}  };
  return Names;
}
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
