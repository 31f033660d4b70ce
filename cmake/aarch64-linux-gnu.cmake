# Cross-building for arm64 with Debian's g++-aarch64-linux-gnu; the arm64 libraries (libpng,
# GoogleTest) come from Debian's multiarch, in /usr/lib/aarch64-linux-gnu. The programs run
# here under qemu-user, which is also how CTest starts them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
# Tools from the host; libraries, headers and packages for the target only (the multiarch paths
# /usr/lib/aarch64-linux-gnu are found through CMAKE_LIBRARY_ARCHITECTURE under the root /).
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# The C library must come from the same package as the dynamic loader: under -L the loader is
# the cross toolchain's, while the multiarch libc6:arm64 that libpng pulls in may be of another
# release, and with the two mixed a thread never starts.
set(CMAKE_CROSSCOMPILING_EMULATOR
  qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib)
# pkg-config must see the arm64 .pc files, not the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
