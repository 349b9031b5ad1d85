# The sanitizer builds (and the fuzz build, which is the AddressSanitizer one under clang) compile every source of
# the libraries and of the marked tests two more times, each several times slower than a plain compile: there the
# standard headers most sources include (and GoogleTest in tests) are precompiled once per target.
if(GAME_SANITIZE OR GAME_FUZZ)
  set(GAME_PCH ON)
endif()
set(GAME_PCH_HEADERS <string> <vector> <map> <optional> <functional> <memory> <algorithm> <cstdint> <string_view>
                     <utility>)

# One library per source folder: every .cpp under the folder belongs to it, except those whose path below the folder
# matches the regular expression EXCLUDE (libraries of their own).
function(game_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(GAME_PCH)
      target_precompile_headers(${name} PRIVATE ${GAME_PCH_HEADERS})
    endif()
  else()
    # A folder of headers only, so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per test folder (its sub-folders are programs of their own). SANITIZE marks a program that
# handles memory or parses outside input for the AddressSanitizer+UndefinedBehaviorSanitizer build; THREADS marks one
# whose code runs on several threads for that build and the ThreadSanitizer build. The sanitizer builds compile only
# what the marked programs need.
set_property(GLOBAL PROPERTY GAME_SANITIZE_TESTS "")
set_property(GLOBAL PROPERTY GAME_THREAD_TESTS "")
function(game_test name)
  cmake_parse_arguments(ARG "SANITIZE;THREADS" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(GAME_PCH)
    target_precompile_headers(${name} PRIVATE ${GAME_PCH_HEADERS} <gtest/gtest.h>)
  endif()
  set(labels unit)
  if(ARG_SANITIZE OR ARG_THREADS)
    list(APPEND labels sanitize)
    set_property(GLOBAL APPEND PROPERTY GAME_SANITIZE_TESTS ${name})
  endif()
  if(ARG_THREADS)
    list(APPEND labels threads)
    set_property(GLOBAL APPEND PROPERTY GAME_THREAD_TESTS ${name})
  endif()
  include(GoogleTest)
  # A list passed through gtest_discover_tests loses its separator; the folder holds one test program.
  set_property(DIRECTORY APPEND PROPERTY LABELS ${labels})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
