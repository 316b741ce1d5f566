# libsecret for the keyring module on Linux: the interface target
# dayloom_libsecret.
#
# Natively it is pkg-config's libsecret-1 (Debian's libsecret-1-dev). A
# cross build cannot have the target's libsecret-1-dev beside the build
# machine's: it pulls in libgcrypt20-dev, which Debian does not build for
# several architectures at once. As for libical (DayloomLibical.cmake), it
# links the target's library (libsecret-1-0 of the target's architecture,
# which does install beside the machine's) with the machine's headers, the
# same for every architecture and of the same version, and the target's
# GLib and GIO (libglib2.0-dev of the target, which installs beside).
add_library(dayloom_libsecret INTERFACE)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBSECRET IMPORTED_TARGET libsecret-1)
if(LIBSECRET_FOUND)
  target_link_libraries(dayloom_libsecret INTERFACE PkgConfig::LIBSECRET)
elseif(CMAKE_CROSSCOMPILING)
  pkg_check_modules(LIBSECRET_GIO REQUIRED IMPORTED_TARGET gio-2.0)
  find_library(DAYLOOM_TARGET_LIBSECRET NAMES libsecret-1.so.0 REQUIRED
    DOC "The target's libsecret (Debian's libsecret-1-0 for the target's architecture)")
  find_path(DAYLOOM_LIBSECRET_HEADERS libsecret/secret.h PATH_SUFFIXES libsecret-1 REQUIRED
    DOC "libsecret's headers (the build machine's libsecret-1-dev)")
  target_link_libraries(dayloom_libsecret INTERFACE ${DAYLOOM_TARGET_LIBSECRET} PkgConfig::LIBSECRET_GIO)
  target_include_directories(dayloom_libsecret SYSTEM INTERFACE ${DAYLOOM_LIBSECRET_HEADERS})
else()
  message(FATAL_ERROR "libsecret is missing: scripts/deps installs libsecret-1-dev")
endif()
