# The web preset's toolchain: Debian's emscripten, with the libraries tools/install-deps --web
# built into the cache outside the tree.
set(VORN_WEB_PREFIX "$ENV{HOME}/.cache/vorn-web/prefix" CACHE PATH "Libraries built for the web")
if(NOT EXISTS "${VORN_WEB_PREFIX}/.recipe")
  message(FATAL_ERROR "No web libraries in ${VORN_WEB_PREFIX}: run tools/install-deps --web")
endif()
# Try-runs go through node, which under node 20 needs its own fetch off.
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/node;--no-experimental-fetch" CACHE STRING "" FORCE)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH "${VORN_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${VORN_WEB_PREFIX}")
