# The 32-bit ARM build: what the phone runs (32-bit long and size_t, unsigned char,
# strict alignment), cross-compiled with Debian's arm-linux-gnueabihf compiler against
# the armhf multiarch libraries that scripts/setup installs, and run under qemu-arm.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(kvr_triplet arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${kvr_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${kvr_triplet}-g++)

# 64-bit file offsets and inode numbers, as the phone's C library always has them.
# Without them glibc's 32-bit readdir and stat fail with EOVERFLOW on a large inode
# number or directory cookie, and ext4 hands 64-bit cookies to every process under
# qemu-user, so listing a folder failed there.
set(CMAKE_C_FLAGS_INIT "-D_FILE_OFFSET_BITS=64")
# -Wno-psabi: GCC notes every use of a vector iterator that its argument passing changed
# in GCC 7.1; all of this build comes from one compiler, so no old code is called.
set(CMAKE_CXX_FLAGS_INIT "-D_FILE_OFFSET_BITS=64 -Wno-psabi")

# Libraries, headers and CMake package files come from the armhf multiarch folders
# (/usr/lib/arm-linux-gnueabihf, /usr/include/arm-linux-gnueabihf); the root stays /,
# so programs (qemu-arm) and architecture-independent headers (RapidJSON, the JDK's
# jni.h) are the build machine's.
set(CMAKE_LIBRARY_ARCHITECTURE ${kvr_triplet})
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${kvr_triplet}/pkgconfig:/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# Test programs, their discovery and the build-time tools run under the emulator. The
# loader and libc are libc6:armhf's (/lib/ld-linux-armhf.so.3), not the cross
# compiler's copy under /usr/${kvr_triplet}: the two are separate builds of glibc, and
# a loader and a libc from different builds do not mix. The search path is given so
# the run does not depend on the build machine's loader cache.
find_program(KVR_QEMU_ARM qemu-arm REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${KVR_QEMU_ARM} -E LD_LIBRARY_PATH=/lib/${kvr_triplet}:/usr/lib/${kvr_triplet})
