# A folder is a target: each helper below builds the C++ files of the current folder and of those of its
# subfolders that are not targets themselves.

add_library(perkwell_options INTERFACE)
target_compile_options(perkwell_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers
    # GCC 12 reports overlaps and overruns in its own std::string that are not there.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)
target_include_directories(perkwell_options INTERFACE
    "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")

# Adds the named subfolders, or all of them, as far as they have a CMakeLists.txt.
function(perkwell_add_subdirectories)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders "*")
    endif()
    foreach(pattern IN LISTS folders)
        file(GLOB lists CONFIGURE_DEPENDS "${pattern}/CMakeLists.txt")
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory("${folder}")
        endforeach()
    endforeach()
endfunction()

function(perkwell_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp)
    file(GLOB_RECURSE lists RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" */CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# perkwell_library(<name> [PUBLIC <target>...] [PRIVATE <target>...]) makes perkwell::<name> of all but main.cpp.
function(perkwell_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    perkwell_folder_sources(sources)
    list(REMOVE_ITEM sources main.cpp)
    add_library(perkwell_${name} STATIC ${sources})
    add_library(perkwell::${name} ALIAS perkwell_${name})
    target_link_libraries(perkwell_${name} PUBLIC perkwell_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# perkwell_program(<name> <target>...) makes a program of the folder's main.cpp.
function(perkwell_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE perkwell_options ${ARGN})
endfunction()

# perkwell_tests(<name> <target>...) makes <name>-tests; CTest runs each of its tests in a process of its own.
function(perkwell_tests name)
    perkwell_folder_sources(sources)
    add_executable(${name}-tests ${sources})
    target_link_libraries(${name}-tests PRIVATE perkwell_options GTest::gmock_main ${ARGN})
    target_precompile_headers(${name}-tests PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
    gtest_discover_tests(${name}-tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES)
endfunction()

# perkwell_fuzzer(<name> <source> <target>...) makes fuzz-<name> in the fuzz preset.
function(perkwell_fuzzer name source)
    if(PERKWELL_FUZZ)
        add_executable(fuzz-${name} ${source})
        target_link_libraries(fuzz-${name} PRIVATE perkwell_options ${ARGN})
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    endif()
endfunction()
