# Compiler settings, and the two functions that declare this project's targets.

option(MOTTI_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# No -ffast-math: the rules rely on NaN. Rows of content leave out what keeps its default, hence the one -Wno.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)

if(MOTTI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# These settings let ccache work beside a precompiled header, and let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

# One layer of the game, from every source file under FOLDERS.
function(motti_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" OPTIMISE FOLDERS)
  list(TRANSFORM layer_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE -O${layer_OPTIMISE})
  target_precompile_headers(${name} PRIVATE <platform/precompiled.h>)
endfunction()

# A program that holds the whole game, from every source file under FOLDERS.
function(motti_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" OPTIMISE FOLDERS)
  list(TRANSFORM program_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE -O${program_OPTIMISE})
  target_link_libraries(${name} PRIVATE content rules platform)
  add_dependencies(${name} sound_bank)
endfunction()
