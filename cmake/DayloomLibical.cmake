# libical for the Linux build: the interface target dayloom_libical.
#
# Natively it is pkg-config's libical (Debian's libical-dev). A cross
# build cannot have the target's libical-dev beside the build machine's:
# it pulls in libdb5.3-dev, which Debian does not build for several
# architectures at once. It links the target's library instead (libical3
# of the target's architecture, which does install beside the machine's)
# with the machine's headers: they are the same for every architecture,
# and of the same version, as dpkg keeps one version of a library that is
# installed for two architectures.
add_library(dayloom_libical INTERFACE)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBICAL IMPORTED_TARGET libical)
if(LIBICAL_FOUND)
  target_link_libraries(dayloom_libical INTERFACE PkgConfig::LIBICAL)
elseif(CMAKE_CROSSCOMPILING)
  find_library(DAYLOOM_TARGET_LIBICAL NAMES libical.so.3 REQUIRED
    DOC "The target's libical (Debian's libical3 for the target's architecture)")
  find_path(DAYLOOM_LIBICAL_HEADERS libical/ical.h REQUIRED
    DOC "libical's headers (the build machine's libical-dev)")
  target_link_libraries(dayloom_libical INTERFACE ${DAYLOOM_TARGET_LIBICAL})
  target_include_directories(dayloom_libical SYSTEM INTERFACE ${DAYLOOM_LIBICAL_HEADERS})
else()
  message(FATAL_ERROR "libical is missing: scripts/deps installs libical-dev")
endif()
