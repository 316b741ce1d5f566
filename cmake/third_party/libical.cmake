# libical for the Windows build, as the imported target libical::ical:
# Debian's own source package (debian-source.sh fetches and checks it),
# cross-built with this build's toolchain as a static library of the ical
# part alone: no ICU, glib, BerkeleyDB, introspection, Vala, documents or
# tests. Download and build are kept under DAYLOOM_THIRD_PARTY_DIR, which
# every Windows build folder of the tree shares, so only the first
# configure pays for them (about 80 s of processor time).
# Users include <libical/ical.h>; LIBICAL_ZONEINFO_DIR is libical's own
# zone data.

set(DAYLOOM_THIRD_PARTY_DIR ${PROJECT_SOURCE_DIR}/build/third-party CACHE PATH
  "Where the Windows build keeps the libraries it builds from Debian's sources")
set(libical_package libical3)
set(libical_version 3.0.16-1)
set(libical_suite bookworm)
set(libical_root ${DAYLOOM_THIRD_PARTY_DIR}/${libical_package}_${libical_version})

# Two build folders configured at once wait for each other here.
file(MAKE_DIRECTORY ${DAYLOOM_THIRD_PARTY_DIR})
file(LOCK ${libical_root}.lock GUARD FILE TIMEOUT 3600)

string(TIMESTAMP libical_started "%s")
if(NOT EXISTS ${libical_root}/source/.complete)
  message(STATUS "Fetching ${libical_package} ${libical_version} from Debian's archive")
  execute_process(
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/debian-source.sh ${libical_package} ${libical_version} ${libical_suite}
      ${libical_root}
    RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(FATAL_ERROR "Could not fetch ${libical_package} ${libical_version} from Debian's archive")
  endif()
endif()
file(STRINGS ${libical_root}/patches.txt libical_patches)

# Everything that changes the library names its build: a new compiler,
# toolchain file, set of options or patch state builds it anew beside the
# old one. It is always an optimised build, whatever this build's type.
set(libical_options
  -DCMAKE_BUILD_TYPE=Release
  -DSTATIC_ONLY=ON
  -DWITH_CXX_BINDINGS=OFF
  -DICAL_GLIB=OFF
  -DICAL_GLIB_VAPI=OFF
  -DGOBJECT_INTROSPECTION=OFF
  -DICAL_BUILD_DOCS=OFF
  -DLIBICAL_BUILD_TESTING=OFF
  -DCMAKE_DISABLE_FIND_PACKAGE_ICU=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_BerkeleyDB=ON)
# A relative toolchain file is read from the build folder, else from the
# source folder, as CMake reads it.
set(libical_toolchain_file ${CMAKE_TOOLCHAIN_FILE})
if(NOT IS_ABSOLUTE ${libical_toolchain_file})
  if(EXISTS ${CMAKE_BINARY_DIR}/${libical_toolchain_file})
    set(libical_toolchain_file ${CMAKE_BINARY_DIR}/${libical_toolchain_file})
  else()
    set(libical_toolchain_file ${CMAKE_SOURCE_DIR}/${libical_toolchain_file})
  endif()
endif()
file(READ ${libical_toolchain_file} libical_toolchain)
string(SHA256 libical_key
  "${libical_toolchain}|${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}|${libical_options}|${libical_patches}")
string(SUBSTRING ${libical_key} 0 12 libical_key)
set(libical_build ${libical_root}/mingw-w64-${libical_key})
set(libical_install ${libical_build}/install)

if(NOT EXISTS ${libical_install}/.complete)
  message(STATUS "Building libical ${libical_version} for Windows in ${libical_build}")
  file(REMOVE_RECURSE ${libical_build})
  file(MAKE_DIRECTORY ${libical_build})
  set(libical_launcher)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(libical_launcher -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  # Only the ical library is built, and only its folder installed.
  foreach(step configure build install)
    if(step STREQUAL configure)
      set(command ${CMAKE_COMMAND} -S ${libical_root}/source -B ${libical_build}/build -G ${CMAKE_GENERATOR}
        -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCMAKE_TOOLCHAIN_FILE=${libical_toolchain_file}
        ${libical_launcher} ${libical_options})
    elseif(step STREQUAL build)
      set(command ${CMAKE_COMMAND} --build ${libical_build}/build --target ical)
    else()
      set(command ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${libical_install}
        -P ${libical_build}/build/src/libical/cmake_install.cmake)
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE result
      OUTPUT_FILE ${libical_build}/${step}.log ERROR_FILE ${libical_build}/${step}.log)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "libical's ${step} step failed; see ${libical_build}/${step}.log")
    endif()
  endforeach()
  file(TOUCH ${libical_install}/.complete)
  # Said once, where a build's log shows it even when its output is hidden.
  string(TIMESTAMP libical_finished "%s")
  math(EXPR libical_seconds "${libical_finished} - ${libical_started}")
  message(NOTICE "libical ${libical_version} for Windows built in ${libical_seconds} s (${libical_patches})")
endif()
message(STATUS "libical ${libical_version} for Windows (${libical_patches}): ${libical_install}")
file(LOCK ${libical_root}.lock RELEASE)

# libical's own zone data, which the programs build in.
set(LIBICAL_ZONEINFO_DIR ${libical_root}/source/zoneinfo)

add_library(libical::ical STATIC IMPORTED GLOBAL)
set_target_properties(libical::ical PROPERTIES
  IMPORTED_LOCATION ${libical_install}/lib/libical.a
  INTERFACE_INCLUDE_DIRECTORIES ${libical_install}/include
  # A static library: its functions are neither imported nor exported.
  INTERFACE_COMPILE_DEFINITIONS LIBICAL_ICAL_STATIC_DEFINE)
