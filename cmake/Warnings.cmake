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
