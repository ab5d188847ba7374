# The web build's libraries: those tools/install-deps --web built from Debian's source packages,
# under the same target names the desktop build finds, so the library definitions stay as they are.
set(prefix "${VORN_WEB_PREFIX}")
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

# vorn_web_library(TARGET lib...): an imported target over static libraries of the prefix.
function(vorn_web_library target)
  set(files)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      list(APPEND files ${lib})
    else()
      list(APPEND files "${prefix}/lib/lib${lib}.a")
    endif()
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}"
    INTERFACE_INCLUDE_DIRECTORIES "${prefix}/include;${prefix}/include/SDL2")
endfunction()

vorn_web_library(ZLIB::ZLIB z)
vorn_web_library(PNG::PNG png16 ZLIB::ZLIB)
vorn_web_library(SDL2::SDL2 SDL2)
vorn_web_library(VorbisFile vorbisfile vorbis ogg)
vorn_web_library(PkgConfig::VORBISFILE VorbisFile)
vorn_web_library(PkgConfig::SDL2_TTF SDL2_ttf freetype ZLIB::ZLIB)
vorn_web_library(PkgConfig::SDL2_IMAGE SDL2_image PNG::PNG)
vorn_web_library(PkgConfig::SDL2_MIXER SDL2_mixer VorbisFile)
vorn_web_library(PkgConfig::PCRE2 pcre2-8)
vorn_web_library(EXPAT::EXPAT expat)
vorn_web_library(nlohmann_json::nlohmann_json)
find_package(Threads REQUIRED)  # without -pthread the page runs on one thread
# The browser's fetch stands in for libcurl (engine/platform/web).
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
set(CLI11_INCLUDE_DIR "${prefix}/include")

# Sources the page does without: libcurl's back end and URL parser, the server's log writer thread.
set(VORN_DESKTOP_ONLY engine/platform/CurlHttp.cpp engine/platform/PlatformHttp.cpp
  engine/platform/UrlForLog.cpp
  engine/core/GatheredLogSink.cpp)

# The standard library's gaps in emscripten's libc++ 13, and the tail calls its coroutines need.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-compat")
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)
