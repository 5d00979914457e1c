# SPDX-License-Identifier: MIT
# Helpers that keep each test, fuzz target and library one short call.

include_guard(GLOBAL)

# VEXA_GTEST_SOURCE_DIR (set by cmake/CrossToolchain.cmake) builds GoogleTest from its
# sources with the project's compiler instead of using the installed libraries.
if(BUILD_TESTING)
  if(VEXA_GTEST_SOURCE_DIR)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${VEXA_GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Its own sources are not ours to mend: GCC 12 for aarch64 warns in them (-Wrestrict).
    foreach(library gtest gtest_main gmock gmock_main)
      if(TARGET ${library})
        target_compile_options(${library} PRIVATE -w)
      endif()
    endforeach()
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
endif()

set(VEXA_SCREENSHOT_DIR ${PROJECT_BINARY_DIR}/screenshots)
file(MAKE_DIRECTORY ${VEXA_SCREENSHOT_DIR})

# vexa_qt_target(vexa_tools)
# A target that uses Qt: moc over its sources, and Qt's API deprecated up to 6.4 switched off.
function(vexa_qt_target name)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${name} PRIVATE QT_DISABLE_DEPRECATED_UP_TO=0x060400)
endfunction()

# vexa_headers(vexa_engine DIRS engine [FILES platform/appicon.h] [EXCLUDE platform/appicon.h])
# The target's own headers, each linked into an include tree of its own in the build
# directory under its path from the top (build/include/vexa_engine/engine/real48.h), which is
# the target's include path: what links the target sees them, and a target sees no header of
# a target it does not link, so a wrong-way include fails to build. Executables keep theirs
# to themselves.
function(vexa_headers target)
  cmake_parse_arguments(arg "" "" "DIRS;FILES;EXCLUDE" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root}) # no link left from a header since removed
  set(headers ${arg_FILES})
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND headers ${found})
  endforeach()
  if(arg_EXCLUDE)
    list(REMOVE_ITEM headers ${arg_EXCLUDE})
  endif()
  foreach(header IN LISTS headers)
    get_filename_component(parent ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# vexa_add_gtest(engine_test SOURCES a_test.cpp b_test.cpp LIBS vexa::engine)
# One GoogleTest executable; every row of every suite becomes its own CTest entry.
function(vexa_add_gtest name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} vexa_test_headers GTest::gtest GTest::gtest_main vexa::options)
  target_compile_definitions(${name} PRIVATE VEXA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                             VEXA_BIN_DIR="${PROJECT_BINARY_DIR}/bin")
  # A hung test must fail the run, not stall it. Under an emulator (a cross build) each
  # executable runs once as one entry: an emulator's start per case would cost minutes.
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES TIMEOUT 120
                                  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()

# vexa_add_qtest(mathcalc_test SOURCES mathcalc_test.cpp LIBS vexa::calculator_ui [SCALES 1.5 2])
# One Qt Test executable, run headless on the offscreen platform; once more at each of SCALES
# screen pixels per window pixel (QT_SCALE_FACTOR) as <name>_scale<factor>.
function(vexa_add_qtest name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS;SCALES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  vexa_qt_target(${name})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} vexa_test_headers Qt6::Test Qt6::Widgets vexa::options)
  target_compile_definitions(${name} PRIVATE VEXA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                             VEXA_SCREENSHOT_DIR="${VEXA_SCREENSHOT_DIR}"
                                             VEXA_BIN_DIR="${PROJECT_BINARY_DIR}/bin")
  set(environment "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${environment}")
  foreach(scale IN LISTS arg_SCALES)
    add_test(NAME ${name}_scale${scale} COMMAND ${name})
    set_tests_properties(${name}_scale${scale} PROPERTIES TIMEOUT 300 ENVIRONMENT
                         "${environment};QT_SCALE_FACTOR=${scale}")
  endforeach()
endfunction()

# vexa_add_fuzz(fuzz_engine SOURCES fuzz_engine.cpp LIBS vexa::engine)
# Under VEXA_FUZZ a libFuzzer target; otherwise the same entry point linked with a
# small replay main, run by CTest over fuzz/corpus/<name>/ so old findings stay found.
function(vexa_add_fuzz name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
  if(VEXA_FUZZ)
    add_executable(${name} ${arg_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  else()
    add_executable(${name} ${arg_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    if(BUILD_TESTING)
      add_test(NAME ${name}_replay COMMAND ${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
      set_tests_properties(${name}_replay PROPERTIES TIMEOUT 300)
    endif()
  endif()
  target_link_libraries(${name} PRIVATE ${arg_LIBS} vexa::options)
endfunction()
