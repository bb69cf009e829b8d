# How the project's own targets are declared. In every function,
#   SOURCES  lists files and folders (default: the current folder). A folder stands for the .cpp
#            files below it, less those in win/ natively and those in posix/ on Windows;
#   EXCLUDE  lists files and folders to leave out again;
#   LINK     lists the libraries.

# The programs and what ships beside them.
set(QUILLMAR_BIN ${PROJECT_BINARY_DIR}/bin)

# Every quillmar_program: all that can be run without building the GoogleTest tests.
add_custom_target(programs)

add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(project_options INTERFACE
  "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Wshadow;-Werror;-Wno-missing-field-initializers>")

# Adds `folder` itself where it has a CMakeLists.txt, and otherwise its subfolders that have one.
function(quillmar_add_subfolders folder)
  file(GLOB lists CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
  if(NOT lists)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
  endif()
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH subfolder)
    add_subdirectory(${subfolder})
  endforeach()
endfunction()

function(_quillmar_expand result)
  set(files "")
  foreach(path ${ARGN})
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    if(IS_DIRECTORY ${path})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${path}/*.cpp)
      list(FILTER found EXCLUDE REGEX "/${_quillmar_other_platform}/")
      list(TRANSFORM found PREPEND ${PROJECT_SOURCE_DIR}/)
      list(APPEND files ${found})
    else()
      list(APPEND files ${path})
    endif()
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

if(WIN32)
  set(_quillmar_other_platform posix)
else()
  set(_quillmar_other_platform win)
endif()

# Wine's own programs (cscript, reg, regsvr32) take the bitness of the loader that starts them, and
# with it the registry view and the in-process servers that they can load: so each build's tests
# start with the loader of their own bitness, which scripts/with-wine names in QUILLMAR_WINE32 or
# QUILLMAR_WINE64, and the 64-bit ones never need 32-bit code to run.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(QUILLMAR_BITS 32)
else()
  set(QUILLMAR_BITS 64)
endif()

function(_quillmar_fill target)
  cmake_parse_arguments(arg "" "" "SOURCES;EXCLUDE;LINK" ${ARGN})
  if(NOT arg_SOURCES)
    set(arg_SOURCES .)
  endif()
  _quillmar_expand(files ${arg_SOURCES})
  _quillmar_expand(excluded ${arg_EXCLUDE})
  list(REMOVE_ITEM files ${excluded} "")
  target_sources(${target} PRIVATE ${files})
  target_link_libraries(${target} PUBLIC project_options ${arg_LINK})
endfunction()

# quillmar_library(name [SOURCES …] [EXCLUDE …] [LINK …])
function(quillmar_library name)
  add_library(${name} STATIC)
  _quillmar_fill(${name} ${ARGN})
endfunction()

# quillmar_program(name FILE Name.exe [CONSOLE] [FOLDER folder] [SOURCES …] [EXCLUDE …] [LINK …])
# A program or, when FILE does not end in .exe, a DLL. It goes to bin/ unless FOLDER says otherwise.
# Name .rc and .def files in SOURCES: the linker would drop resources held in a library.
function(quillmar_program name)
  cmake_parse_arguments(arg "CONSOLE" "FILE;FOLDER" "" ${ARGN})
  cmake_path(GET arg_FILE STEM LAST_ONLY stem)
  cmake_path(GET arg_FILE EXTENSION LAST_ONLY extension)
  if(NOT extension MATCHES "^(\\.exe|\\.EXE|)$")
    add_library(${name} MODULE)
  elseif(arg_CONSOLE)
    add_executable(${name})
  else()
    add_executable(${name} WIN32)
  endif()
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${QUILLMAR_BIN})
  endif()
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME ${stem} SUFFIX "${extension}"
    RUNTIME_OUTPUT_DIRECTORY ${arg_FOLDER} LIBRARY_OUTPUT_DIRECTORY ${arg_FOLDER})
  _quillmar_fill(${name} ${arg_UNPARSED_ARGUMENTS})
  add_dependencies(programs ${name})
endfunction()

function(_quillmar_gtest name)
  add_executable(${name})
  _quillmar_fill(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE test_support gmock_main)
endfunction()

# quillmar_native_test(name [SOURCES …] [EXCLUDE …] [LINK …]): GoogleTest, in the native build only.
function(quillmar_native_test name)
  if(NOT WIN32)
    _quillmar_gtest(${name} ${ARGN})
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  endif()
endfunction()

# quillmar_windows_test(name [SOURCES …] [EXCLUDE …] [LINK …]): GoogleTest under Wine.
function(quillmar_windows_test name)
  if(WIN32)
    _quillmar_gtest(${name} ${ARGN})
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
    add_test(NAME ${name}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-wine sh -c "exec \"\$QUILLMAR_WINE${QUILLMAR_BITS}\" \"\$@\""
        sh $<TARGET_FILE:${name}> --gtest_brief=1)
  endif()
endfunction()

# quillmar_system_test(script.py): a Python unittest module that drives built programs under Wine.
function(quillmar_system_test script)
  if(WIN32)
    cmake_path(GET script STEM name)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/system-test
      ${CMAKE_CURRENT_SOURCE_DIR}/${script})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT QUILLMAR_BITS=${QUILLMAR_BITS})
  endif()
endfunction()

# quillmar_fuzz_target(name LINK …): tests/fuzz/<name>_fuzzer.cpp. The native build replays the
# files in tests/fuzz/cases/<name>/ as a test; the fuzz build links libFuzzer instead.
function(quillmar_fuzz_target name)
  if(WIN32)
    return()
  endif()
  add_executable(${name}_fuzzer)
  _quillmar_fill(${name}_fuzzer SOURCES ${name}_fuzzer.cpp ${ARGN})
  target_link_libraries(${name}_fuzzer PRIVATE test_support)
  if(QUILLMAR_FUZZING)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(${name}_fuzzer PRIVATE fuzz_replay)
    add_test(NAME ${name}_cases COMMAND ${name}_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/cases/${name})
  endif()
endfunction()
