# Build speed: a target that names UNITY_BATCH compiles its sources in batches of that many files,
# and on request every library and test program precompiles the standard library and Qt headers it
# uses. Precompiled headers are off by default: the compiler cache hands a precompiled header built
# in one checkout to another, and GCC 12 was seen to crash on such a header.
# See docs/build-time.md for the measurements and for how to keep a file out of a batch.
option(ZV_PRECOMPILED_HEADERS "Precompile the standard library and Qt headers once per target" OFF)
option(ZV_UNITY_BUILD "Compile the sources of targets that name UNITY_BATCH in batches" ON)

# zv_speed_up_build(<target> <unity batch size or empty> [extra headers to precompile ...])
function(zv_speed_up_build target batch)
  if(ZV_PRECOMPILED_HEADERS)
    # Named by angle brackets through the include path, so the generated header holds no absolute
    # path and the compiler cache hits across checkouts.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled)
    target_precompile_headers(${target} PRIVATE
      "$<$<COMPILE_LANGUAGE:CXX>:<zv_precompiled.h>>"
      ${ARGN})
  endif()
  if(ZV_UNITY_BUILD AND batch)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
  # In a batch every source is an included file, and GCC then warns about each class whose base
  # lives in an anonymous namespace (the test fixtures), which it accepts in a main file.
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# zv_add_library(<name> SOURCES ... [DEPENDS ...] [UNITY_BATCH <n>])
#   One library target per source folder; its folder's parent "src" is the include root.
function(zv_add_library name)
  cmake_parse_arguments(ARG "" "UNITY_BATCH;QPA" "SOURCES;DEPENDS" ${ARGN})
  # The platform of the windows: offscreen, unless the program asks for a screen of its own.
  if(NOT ARG_QPA)
    set(ARG_QPA offscreen)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE zv_warnings)
  zv_speed_up_build(${name} "${ARG_UNITY_BATCH}")
endfunction()

# zv_add_test(<name> SOURCES ... [DEPENDS ...] [UNITY_BATCH <n>])
#   One GoogleTest program per test folder, run by ctest with windows offscreen.
function(zv_add_test name)
  cmake_parse_arguments(ARG "" "UNITY_BATCH;QPA" "SOURCES;DEPENDS" ${ARGN})
  # The platform of the windows: offscreen, unless the program asks for a screen of its own.
  if(NOT ARG_QPA)
    set(ARG_QPA offscreen)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} zv_test_support zv_warnings)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  zv_speed_up_build(${name} "${ARG_UNITY_BATCH}" "$<$<COMPILE_LANGUAGE:CXX>:<gtest/gtest.h>>"
                    "$<$<COMPILE_LANGUAGE:CXX>:<gmock/gmock.h>>")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ARG_QPA};ZV_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    DISCOVERY_TIMEOUT 60)
endfunction()
