# The four kinds of target. Each is declared in the folder that holds its sources and takes every
# .cpp file below that folder, except those in sub-folders with a CMakeLists.txt of their own.

function(quillon_folder_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM nested CMakeLists.txt)
    foreach(file IN LISTS nested)
        cmake_path(GET file PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quillon_library(NAME [SHARED] [DEPENDS public...] [PRIVATE private...])
function(quillon_library name)
    cmake_parse_arguments(arg "SHARED" "" "DEPENDS;PRIVATE" ${ARGN})
    quillon_folder_sources(sources)
    if(arg_SHARED)
        add_library(${name} SHARED ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC
        ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE})
endfunction()

# quillon_test(AREA [WIDGETS] [LABEL label] [DEPENDS ...]) makes the program AREA_tests. ctest runs each
# test in a process of its own. With WIDGETS there is an off-screen QApplication.
function(quillon_test area)
    cmake_parse_arguments(arg "WIDGETS" "LABEL" "DEPENDS" ${ARGN})
    if(NOT arg_LABEL)
        set(arg_LABEL ${area})
    endif()
    if(arg_WIDGETS AND QUILLON_SANITIZERS STREQUAL "thread")
        # Qt is not instrumented, so ThreadSanitizer cannot see its locks.
        return()
    endif()
    quillon_folder_sources(sources)
    add_executable(${area}_tests ${sources})
    # Tests compile in half the time this way, and nothing is measured in them.
    target_compile_options(${area}_tests PRIVATE -O0)
    if(arg_WIDGETS)
        target_link_libraries(${area}_tests PRIVATE quillon_test_widgets_main ${arg_DEPENDS})
    else()
        target_link_libraries(${area}_tests PRIVATE quillon_test_main ${arg_DEPENDS})
    endif()
    gtest_discover_tests(${area}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT 240)
endfunction()

# quillon_fuzzer(NAME SOURCE file LABEL label DEPENDS ...) makes fuzz_NAME: a libFuzzer program in the
# fuzz preset, and elsewhere a test that replays the seeds in corpus/NAME.
function(quillon_fuzzer name)
    cmake_parse_arguments(arg "" "SOURCE;LABEL" "DEPENDS" ${ARGN})
    add_executable(fuzz_${name} ${arg_SOURCE})
    target_link_libraries(fuzz_${name} PRIVATE ${arg_DEPENDS})
    if(QUILLON_FUZZ)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_sources(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
        add_test(NAME Fuzz.${name} COMMAND fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
        set_tests_properties(Fuzz.${name} PROPERTIES LABELS ${arg_LABEL} TIMEOUT 240)
    endif()
endfunction()

# quillon_bench(AREA [DEPENDS ...]) makes the program AREA_bench, which `scripts/bench AREA` runs.
function(quillon_bench area)
    cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
    quillon_folder_sources(sources)
    add_executable(${area}_bench ${sources})
    target_link_libraries(${area}_bench PRIVATE quillon_bench_support ${arg_DEPENDS})
    add_dependencies(benchmarks ${area}_bench)
endfunction()
