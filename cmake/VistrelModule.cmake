# vistrel_module(<name> [DEPS <targets>...] [PRIVATE_DEPS <targets>...] [TEST_DEPS <targets>...])
#
# One library per folder: sources in src/ (any depth), public headers in include/, tests in tests/,
# benchmarks in bench/. Files are globbed so adding a class never means editing a build file.
# TEST_DEPS is what the tests and benchmarks link besides the library: the shared test support of
# the layers they stand on (testsupport, testsupport_ui, testsupport_services, testsupport_app; see
# testing/) and anything else only they use.
function(vistrel_module name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                       PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()

  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(VISTREL_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests
                                                     ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    set(properties ENVIRONMENT "VISTREL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                   ENVIRONMENT_MODIFICATION "VISTREL_UNDER_TESTS=set:1")
    # The programs that may hold screen pictures to their references, which scripts/update-snapshots runs.
    if(name STREQUAL "testsupport_ui" OR "testsupport_ui" IN_LIST M_TEST_DEPS)
      list(APPEND properties LABELS pictures)
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
  endif()

  file(GLOB_RECURSE benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(VISTREL_BENCHMARKS AND benches)
    add_executable(${name}_bench ${benches})
    # Benchmarks may share support of their own under bench/, and, like the tests, time the library's
    # own classes.
    target_include_directories(${name}_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/bench
                                                     ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${name}_bench PRIVATE ${name} ${M_TEST_DEPS} benchmark::benchmark_main)
  endif()
endfunction()
