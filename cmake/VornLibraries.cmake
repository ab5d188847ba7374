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

# vorn_include_folder(NAME folder...): a folder in the build tree that holds only the given source
# folders, linked in at their paths from the root. Includes are spelled from the root
# ("game/base/Settings.h"); on this path a library sees its own folders and, through what it
# links, those of the libraries below it, so an include of anything else does not compile.
function(vorn_include_folder name)
  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  foreach(dir IN LISTS ARGN)
    get_filename_component(parent "${root}/${dir}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${root}/${dir}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}" "${root}/${dir}" SYMBOLIC)
    endif()
  endforeach()
  set(${name}_INCLUDE "${root}" PARENT_SCOPE)
endfunction()

# vorn_library(NAME folder...): a static library of the folders' sources (an interface library
# while the folders are still empty), whose include path holds only its own folders.
function(vorn_library name)
  vorn_sources(files ${ARGN})
  vorn_include_folder(${name} ${ARGN})
  if(files)
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${${name}_INCLUDE})
    set(${name}_SCOPE PUBLIC PARENT_SCOPE)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${${name}_INCLUDE})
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
