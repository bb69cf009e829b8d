# The libraries, as third_party::zlib, third_party::jpeg, third_party::gif, third_party::minizip
# and GoogleTest. Native builds use Debian's -dev packages; Windows builds compile the sources
# that scripts/setup unpacks into build/third_party.

foreach(name zlib jpeg gif minizip)
  add_library(third_party::${name} INTERFACE IMPORTED GLOBAL)
endforeach()

if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

if(NOT WIN32)
  target_link_libraries(third_party::zlib INTERFACE z)
  target_link_libraries(third_party::jpeg INTERFACE jpeg)
  target_link_libraries(third_party::gif INTERFACE gif)
  target_link_libraries(third_party::minizip INTERFACE minizip z)
  return()
endif()

set(sources ${PROJECT_SOURCE_DIR}/build/third_party)
if(NOT EXISTS ${sources}/giflib)
  message(FATAL_ERROR "The library sources are missing: run scripts/setup.")
endif()

set(ZLIB_DLL /usr/${MINGW_TRIPLET}/lib/zlib1.dll)
target_link_libraries(third_party::zlib INTERFACE /usr/${MINGW_TRIPLET}/lib/libz.a)

set(gif_files dgif_lib.c egif_lib.c gif_err.c gif_hash.c gifalloc.c openbsd-reallocarray.c)
list(TRANSFORM gif_files PREPEND ${sources}/giflib/)
add_library(giflib STATIC EXCLUDE_FROM_ALL ${gif_files})
target_include_directories(third_party::gif INTERFACE ${sources}/giflib)
target_link_libraries(third_party::gif INTERFACE giflib)

# Included as <minizip/unzip.h>, which is where Debian's package has it too.
set(minizip_files ioapi.c unzip.c zip.c)
list(TRANSFORM minizip_files PREPEND ${sources}/zlib/contrib/minizip/)
add_library(minizip STATIC EXCLUDE_FROM_ALL ${minizip_files})
target_link_libraries(minizip PUBLIC third_party::zlib)
target_include_directories(third_party::minizip INTERFACE ${sources}/zlib/contrib)
target_link_libraries(third_party::minizip INTERFACE minizip)

# libjpeg-turbo refuses to be a subdirectory of another project.
include(ExternalProject)
set(jpeg_build ${PROJECT_BINARY_DIR}/libjpeg-turbo)
string(REPLACE ";" "|" launcher "${CMAKE_C_COMPILER_LAUNCHER}")
ExternalProject_Add(libjpeg_turbo
  SOURCE_DIR ${sources}/libjpeg-turbo
  BINARY_DIR ${jpeg_build}
  LIST_SEPARATOR |
  CMAKE_ARGS
    --toolchain ${PROJECT_SOURCE_DIR}/cmake/mingw.cmake
    -DCMAKE_SYSTEM_PROCESSOR=${CMAKE_SYSTEM_PROCESSOR}
    -DCMAKE_C_COMPILER_LAUNCHER=${launcher}
    -DCMAKE_INSTALL_PREFIX=${jpeg_build}
    -DENABLE_SHARED=OFF
    -DWITH_TURBOJPEG=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build . --target jpeg-static
  BUILD_BYPRODUCTS ${jpeg_build}/libjpeg.a
  INSTALL_COMMAND ""
  EXCLUDE_FROM_ALL ON
  LOG_CONFIGURE ON
  LOG_BUILD ON
  LOG_OUTPUT_ON_FAILURE ON)
add_dependencies(third_party::jpeg libjpeg_turbo)
target_include_directories(third_party::jpeg INTERFACE ${sources}/libjpeg-turbo ${jpeg_build})
target_link_libraries(third_party::jpeg INTERFACE ${jpeg_build}/libjpeg.a)
