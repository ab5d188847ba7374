# Warnings on and clean for every target of the project; floating point kept strict so that the
# golden trace is the same in every build type.
# (clang has no -Wshadow=local.)
add_compile_options(-Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  -Wnon-virtual-dtor -ffp-contract=off)
# GCC 12 at -O2 reports std::string concatenations as overlapping copies (a known false positive,
# fixed in GCC 13), which would bury real warnings in optimised builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(VORN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# Fuzz builds instrument every library for libFuzzer's coverage; the targets link its main. An
# undefined-behaviour report stops the run, so libFuzzer keeps the input.
if(VORN_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# vorn_sources(OUT folder...): the .cpp files directly inside the given folders. The web build
# adds each folder's web/ subfolder (the browser's stand-ins) and leaves out VORN_DESKTOP_ONLY.
function(vorn_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
    if(EMSCRIPTEN)
      file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/web/*.cpp")
      list(APPEND files ${found})
    endif()
  endforeach()
  foreach(file IN LISTS VORN_DESKTOP_ONLY)
    list(REMOVE_ITEM files "${CMAKE_SOURCE_DIR}/${file}")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# vorn_library(NAME folder...): a static library of the folders' sources (an interface library
# while the folders are still empty), with the project root as include path.
function(vorn_library name)
  vorn_sources(files ${ARGN})
  if(files)
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    set(${name}_SCOPE PUBLIC PARENT_SCOPE)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    set(${name}_SCOPE INTERFACE PARENT_SCOPE)
  endif()
endfunction()
