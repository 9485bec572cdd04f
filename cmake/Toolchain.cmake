# Compiler settings shared by every target.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Rounding at exact halves must not depend on whether the compiler fuses a
# multiply and an add, so contraction is off and fast-math never on. No code
# reads errno after a maths function: without it a square root is one
# instruction instead of a call kept for errno, and every value stays the same.
add_compile_options(-Wall -Wextra -Wno-unused-parameter -ffp-contract=off -fno-fast-math -fno-math-errno
                    -fvisibility-inlines-hidden)

if(VELKO_SANITIZE)
  # The sanitizer build is the test build: -O1 is the level the sanitizers are
  # made for and line tables keep every report's file and line, at about half
  # the compile time of -O2 -g. Results do not move: contraction is off.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# velko_light_checks(<target>): in the sanitizer build, a test, replay or
# benchmark program's own sources are compiled without optimisation, with the
# address checks but without the scope check per temporary and the undefined
# behaviour checks, which cost most to compile in long test bodies. The
# libraries they call keep -O1 and every check, and such a batch of sources
# compiles in a fifth of the time. Results do not move: contraction is off
# everywhere.
function(velko_light_checks target)
  if(VELKO_SANITIZE)
    target_compile_options(${target} PRIVATE -O0 -fno-sanitize-address-use-after-scope
                                             -fno-sanitize=undefined)
  endif()
endfunction()

# Fuzzing: the whole code is instrumented for coverage and checked by the
# sanitizers; only the fuzz targets link libFuzzer itself.
if(VELKO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELKO_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
