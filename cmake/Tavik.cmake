# Shared build settings: warnings, sanitizers, ccache, mold, and helpers for libraries and tests.

find_program(TAVIK_CCACHE ccache)
if(TAVIK_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TAVIK_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${TAVIK_CCACHE})
endif()

# Thin archives: a component's library lists its objects instead of holding a second copy of them, which
# matters most to the sanitizer build's disk.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

find_program(TAVIK_MOLD mold)
if(TAVIK_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Release programs carry Boost.Context, zstd and OpenSSL, and `tavik` and `tavik-runner` the C++ runtime
# too: loading and relocating the shared libraries costs a short command such as `tavik analyze` more than a
# millisecond at every start. A program that loaded shared C++ libraries would keep the shared runtime, since
# a second copy of it in the program would not be the one those libraries use.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT TAVIK_SANITIZE)
  set(TAVIK_STATIC_DEFAULT ON)
else()
  set(TAVIK_STATIC_DEFAULT OFF)
endif()
option(TAVIK_STATIC_LIBRARIES "Link Boost.Context, zstd, OpenSSL and, where possible, the C++ runtime statically"
       ${TAVIK_STATIC_DEFAULT})
if(TAVIK_STATIC_LIBRARIES)
  # A build folder configured before keeps the shared libraries it found then.
  foreach(found ZSTD_LIBRARY OPENSSL_CRYPTO_LIBRARY OPENSSL_SSL_LIBRARY)
    if(${found} MATCHES "\\.so")
      unset(${found} CACHE)
    endif()
  endforeach()
  set(Boost_USE_STATIC_LIBS ON)
  set(OPENSSL_USE_STATIC_LIBS TRUE)
  find_library(ZSTD_LIBRARY NAMES libzstd.a zstd REQUIRED)
endif()

# tavik_static_runtime(TARGET...): links the C++ runtime into programs that load no shared C++ library.
function(tavik_static_runtime)
  if(TAVIK_STATIC_LIBRARIES)
    foreach(target ${ARGN})
      if(TARGET ${target})
        target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
      endif()
    endforeach()
  endif()
endfunction()

set(TAVIK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false -Wrestrict and -Wmaybe-uninitialized warnings on std::string at -O2 and above.
  list(APPEND TAVIK_WARNINGS -Wno-maybe-uninitialized -Wno-restrict)
endif()

if(TAVIK_FUZZ)
  # Coverage feedback for the fuzzers from every library they link.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(TAVIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Not position-independent: the dynamic loader would relocate the instrumented programs' pointers at
  # every start, about 0.4 s of each of the test suite's thousands of runs.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

# tavik_library(NAME SOURCES... [DEPS ...]): one static library per top-level folder.
function(tavik_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TAVIK_WARNINGS} -Werror)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tavik_tests(NAME SOURCES... DEPS ... [SET_ENVIRONMENT VAR VALUE] [FIXTURES_REQUIRED FIXTURE]): one test
# executable per library, registered with CTest; its tests run with TAVIK_SOURCE_DIR and the variable given
# set, after the fixture named.
function(tavik_tests name)
  if(NOT TAVIK_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "FIXTURES_REQUIRED" "SOURCES;DEPS;SET_ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TAVIK_WARNINGS} -Werror)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Every property value must be a single item: the discovered tests get them as one flat list.
  set(properties ENVIRONMENT "TAVIK_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(ARG_SET_ENVIRONMENT)
    list(GET ARG_SET_ENVIRONMENT 0 variable)
    list(GET ARG_SET_ENVIRONMENT 1 value)
    list(APPEND properties ENVIRONMENT_MODIFICATION "${variable}=set:${value}")
  endif()
  if(ARG_FIXTURES_REQUIRED)
    list(APPEND properties FIXTURES_REQUIRED ${ARG_FIXTURES_REQUIRED})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
endfunction()

# tavik_benchmarks(LIBRARY): one standalone program per *_bench.cpp below this folder, built on request and never
# registered as a test; their figures mean something in a Release build.
function(tavik_benchmarks library)
  file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_bench.cpp)
  foreach(bench_source ${bench_sources})
    get_filename_component(bench_name ${bench_source} NAME_WE)
    add_executable(${bench_name} EXCLUDE_FROM_ALL ${bench_source})
    target_compile_options(${bench_name} PRIVATE ${TAVIK_WARNINGS} -Werror)
    target_link_libraries(${bench_name} PRIVATE ${library})
  endforeach()
endfunction()
