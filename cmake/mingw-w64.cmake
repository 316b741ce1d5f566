# Cross build for 64-bit Windows with Debian's mingw-w64 compilers:
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DAYLOOM_MINGW_TARGET x86_64-w64-mingw32)
# The posix-thread flavour of the compilers: with GCC 12 only its C++
# library has std::thread, std::mutex and the rest of the thread support
# (the win32 flavour lacks them), which GoogleTest and any threaded code
# need. Linked statically, its thread library needs no DLL either.
set(CMAKE_C_COMPILER ${DAYLOOM_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DAYLOOM_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${DAYLOOM_MINGW_TARGET}-windres)

# Headers and libraries come from the Windows target's tree only; the
# build's tools are the Linux ones.
set(CMAKE_FIND_ROOT_PATH /usr/${DAYLOOM_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything linked in, the C++ and thread libraries included, so that
# each .exe runs with no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
