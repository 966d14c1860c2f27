# Checking builds, with clang: OSTREL_SANITIZE=address,undefined instruments
# every target (scripts/test runs the tests in such a build, with the options
# of tests/sanitizers/ in the environment); OSTREL_FUZZ=ON adds the coverage
# libFuzzer needs and builds the fuzz targets of tests/fuzz (scripts/fuzz).
set(OSTREL_SANITIZE "" CACHE STRING "Sanitizers for every target, for example address,undefined")
option(OSTREL_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only)" OFF)

if(OSTREL_SANITIZE)
  add_compile_options(-fsanitize=${OSTREL_SANITIZE} -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${OSTREL_SANITIZE})
  # Tests that bound a child's address space cannot: the sanitizers reserve
  # terabytes of it.
  add_compile_definitions(OSTREL_SANITIZED=1)
endif()

if(OSTREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "OSTREL_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
