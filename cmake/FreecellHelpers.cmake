# freecell_add_test(NAME sources... LIBS libs...)
# One GoogleTest executable registered as one CTest test; tests run from the
# source tree so fixtures under tests/ and data/ are found by relative path.
function(freecell_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main freecell_options)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_RENDER_DRIVER=software;SDL_AUDIODRIVER=dummy;FREECELL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# freecell_add_subfolders(): adds every folder below the current one that has
# a CMakeLists.txt (tools, benchmarks and fuzzers, one folder each).
function(freecell_add_subfolders)
  file(GLOB _dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir IN LISTS _dirs)
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
