# clang before 17 writes -fsanitize=function's check into a function's prologue as the distance from the
# function to its type information. Splitting a coroutine copies the ramp's prologue into its resume, destroy
# and cleanup parts; where one lands in another section than the ramp (an inline or template coroutine such as
# QCoro's qCoro() or our waitFor(), or any coroutine once libFuzzer's coverage gives each function a section of
# its own), the assembler cannot write that distance: "Cannot represent a difference across sections". The
# files that make coroutines go without that one check; every other sanitizer stays on them, and on the rest
# the check stays too. clang 17 checks a type hash instead.

# A file makes a coroutine when it awaits or returns from one, or runs one through waitFor(), itself or
# through a header of ours that does (that header's template is made in the file that uses it).
set(AMPORA_COROUTINE_WORDS "(^|[^A-Za-z0-9_])(co_await|co_return|co_yield|waitFor)([^A-Za-z0-9_]|$)")

# The names of our headers that run a coroutine where they are used: those that name waitFor(), and those
# that include one of them.
function(ampora_coroutine_headers var)
  file(GLOB_RECURSE headers LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/ampora/*.h
       ${PROJECT_SOURCE_DIR}/vantrel_core/src/*.h ${PROJECT_SOURCE_DIR}/runner/*.h ${PROJECT_SOURCE_DIR}/tests/*.h
       ${PROJECT_SOURCE_DIR}/fuzz/*.h ${PROJECT_SOURCE_DIR}/benchmarks/*.h)
  set(names "")
  foreach(header IN LISTS headers)
    file(STRINGS ${header} hit LIMIT_COUNT 1 REGEX "(^|[^A-Za-z0-9_])waitFor([^A-Za-z0-9_]|$)")
    if(hit)
      get_filename_component(name ${header} NAME)
      list(APPEND names ${name})
    endif()
  endforeach()
  set(grown TRUE)
  while(grown)
    set(grown FALSE)
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      if(name IN_LIST names)
        continue()
      endif()
      ampora_includes_one_of(${header} "${names}" hit)
      if(hit)
        list(APPEND names ${name})
        set(grown TRUE)
      endif()
    endforeach()
  endwhile()
  set(${var} ${names} PARENT_SCOPE)
endfunction()

function(ampora_includes_one_of path names var)
  set(hit FALSE)
  file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*/)?([^\"/]*)\".*$" "\\2" included "${line}")
    if(included IN_LIST names)
      set(hit TRUE)
      break()
    endif()
  endforeach()
  set(${var} ${hit} PARENT_SCOPE)
endfunction()

# ampora_coroutines_without_function_check(DIRECTORY...): in every target under the folders, the sources that
# make a coroutine.
function(ampora_coroutines_without_function_check)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 17)
    return()
  endif()
  ampora_coroutine_headers(coroutine_headers)
  set(folders ${ARGN})
  set(targets "")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(more DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${more})
    get_property(here DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${here})
  endwhile()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$" OR source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE path)
      if(NOT EXISTS ${path})
        continue() # generated at build time: moc, resources and QML caches, none of them a coroutine
      endif()
      file(STRINGS ${path} coroutine LIMIT_COUNT 1 REGEX "${AMPORA_COROUTINE_WORDS}")
      if(NOT coroutine)
        ampora_includes_one_of(${path} "${coroutine_headers}" coroutine)
      endif()
      if(coroutine)
        set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
                     -fno-sanitize=function)
      endif()
    endforeach()
  endforeach()
endfunction()
