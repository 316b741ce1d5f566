# How the test programs are built and registered with CTest.
#
# On Linux every test case is a CTest test of its own. A cross build runs
# its test programs under the target's emulator (CMAKE_CROSSCOMPILING_EMULATOR),
# where every start costs up to a second, so each program is one CTest test
# there: the arm64 build under qemu-user, and the Windows build under wine,
# in a wine prefix inside the build folder (WINEPREFIX, with
# WINEDEBUG=-all), where a fixture starts the wine session (prefix and
# server) before them and ends it, with every wine process, after them.

if(CMAKE_CROSSCOMPILING)
  # Debian's libgtest is built for Linux: compile GoogleTest for the
  # target from Debian's googletest sources instead.
  set(DAYLOOM_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${DAYLOOM_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

set(DAYLOOM_TESTS_UNDER_WINE OFF)
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(DAYLOOM_TESTS_UNDER_WINE ON)
  set(dayloom_wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
  # CTest starts every test program through it.
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${dayloom_wine_prefix} WINEDEBUG=-all wine)
  set(dayloom_wine_session ${PROJECT_SOURCE_DIR}/cmake/wine-session.sh)
  add_test(NAME wine.StartSession COMMAND ${dayloom_wine_session} start ${dayloom_wine_prefix})
  add_test(NAME wine.StopSession COMMAND ${dayloom_wine_session} stop ${dayloom_wine_prefix})
  set_tests_properties(wine.StartSession PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine.StopSession PROPERTIES FIXTURES_CLEANUP wine)
endif()

# Registers the GoogleTest program Target.
function(dayloom_add_test_program target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    if(DAYLOOM_TESTS_UNDER_WINE)
      set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()

# One more whole run of the test program Target, named Name, with the
# environment variables given as NAME=value.
function(dayloom_add_test_run name target)
  add_test(NAME ${name} COMMAND ${target})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARGN}")
  if(DAYLOOM_TESTS_UNDER_WINE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()

# Path as the test programs reach it: under wine a Linux path is read on
# drive Z:, which every wine prefix maps to the Linux root.
function(dayloom_test_path out path)
  if(DAYLOOM_TESTS_UNDER_WINE)
    set(${out} "Z:${path}" PARENT_SCOPE)
  else()
    set(${out} "${path}" PARENT_SCOPE)
  endif()
endfunction()

# The test Name: Command run by tests/support/with_test_servers.sh with
# the servers that the address tests fetch from on loopback (Radicale
# holding tests/support/server_calendar.ics, a server of redirects, sizes
# and slow answers, the same over TLS, a port where nothing listens), which
# it names in the command's environment and stops afterwards.
function(dayloom_add_server_test name)
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/support/with_test_servers.sh ${CMAKE_CURRENT_BINARY_DIR}/${name}-servers
      ${PROJECT_SOURCE_DIR}/tests/support/server_calendar.ics ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
  if(DAYLOOM_TESTS_UNDER_WINE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()

# The GoogleTest program Target as one test run with the test servers.
function(dayloom_add_server_test_program target)
  dayloom_add_server_test(${target} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}>)
endfunction()
