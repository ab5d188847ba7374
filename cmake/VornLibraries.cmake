# The project's libraries are made by these functions; engine/, common/ and game/ name them.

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

# vorn_whole_archive(NAME lib...): an interface target that links the libraries whole: types
# register themselves from static initialisers, so every object file must reach the executable,
# referenced or not.
function(vorn_whole_archive name)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARGN})
  set(whole_archive)
  foreach(lib IN LISTS ARGN)
    get_target_property(kind ${lib} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      list(APPEND whole_archive "$<TARGET_FILE:${lib}>")
    endif()
  endforeach()
  target_link_options(${name} INTERFACE "LINKER:--whole-archive" ${whole_archive}
    "LINKER:--no-whole-archive")
endfunction()
