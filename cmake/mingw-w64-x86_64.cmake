# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads, for std::thread).
# GQ_WINDOWS_PREFIX is the cache where scripts/windows/build-qt.sh installed Qt, giflib and
# googletest for Windows; libraries and headers are looked up only there and in the compiler's
# own tree, never in the build machine's /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_gqTriple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_gqTriple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_gqTriple}-g++-posix)
set(CMAKE_RC_COMPILER ${_gqTriple}-windres)

if(NOT GQ_WINDOWS_PREFIX AND DEFINED ENV{GQ_WINDOWS_PREFIX})
  set(GQ_WINDOWS_PREFIX "$ENV{GQ_WINDOWS_PREFIX}")
endif()
# Try-compile projects run with a fresh cache; hand the prefix on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GQ_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_gqTriple})
if(GQ_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${GQ_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Qt's host tools (moc, rcc, uic) come from the build machine's Qt of the same version.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

