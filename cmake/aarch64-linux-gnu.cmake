# Cross build for 64-bit ARM Linux with Debian's cross compiler, run under
# qemu-user:
#   cmake --preset arm64
# The target's libraries (HarfBuzz, fontconfig, ICU, libcurl, libical) are
# Debian's arm64 packages, installed beside the build machine's own
# (multiarch; libical with the machine's headers, cmake/DayloomLibical.cmake).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(DAYLOOM_CROSS_TARGET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${DAYLOOM_CROSS_TARGET}-gcc)
set(CMAKE_CXX_COMPILER ${DAYLOOM_CROSS_TARGET}-g++)
# pkg-config's wrapper for the target reads its .pc files only.
set(PKG_CONFIG_EXECUTABLE /usr/bin/${DAYLOOM_CROSS_TARGET}-pkg-config)

# The target's programs run under qemu: the test programs (through CTest
# and the test discovery) and the build-time generators. qemu finds the
# target's loader and libraries where the arm64 packages put them; with
# -L /usr/aarch64-linux-gnu instead, qemu 7.2 hangs in a forked child.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# No find root: Debian's multiarch layout keeps the target's libraries in
# /usr/lib/aarch64-linux-gnu, which CMake searches for this target, and
# the cross compiler's own in /usr/aarch64-linux-gnu.
