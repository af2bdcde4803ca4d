# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (POSIX threads) and runs the results under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})

# Without the runtime inside, Wine stops the program silently with "DLL not found".
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
