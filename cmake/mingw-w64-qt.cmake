# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (POSIX threads) against the Qt for Windows that
# scripts/windows-qt builds. Programs link the compiler runtime as DLLs, shipped beside Qt's, so that Qt and
# Ampora share one C++ runtime.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)

# The Qt prefix: AMPORA_WINDOWS_QT, else the one scripts/windows-qt last built or unpacked.
if(DEFINED ENV{AMPORA_WINDOWS_QT})
  set(AMPORA_WINDOWS_QT "$ENV{AMPORA_WINDOWS_QT}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(AMPORA_WINDOWS_QT "$ENV{XDG_CACHE_HOME}/ampora/windows-qt")
else()
  set(AMPORA_WINDOWS_QT "$ENV{HOME}/.cache/ampora/windows-qt")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix} "${AMPORA_WINDOWS_QT}")
list(APPEND CMAKE_PREFIX_PATH "${AMPORA_WINDOWS_QT}")

# Qt's build tools are the host's own Qt 6.4.2.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# pkg-config looks only inside the prefix, never at the host's libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${AMPORA_WINDOWS_QT}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

