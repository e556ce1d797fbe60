# Small helpers so every folder declares its target the same way.

# travenix_library(<name> SOURCES ... [PUBLIC_LIBS ...])
# One static library per source folder; the folder itself is the include root's child,
# so headers are included as "trace/debug.h", "context/program_context.h", ...
function(travenix_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
endfunction()

# travenix_test(<name> SOURCES ... LIBS ... [GUI] [TIMEOUT seconds])
# A GoogleTest program registered with CTest; GUI tests run on the offscreen platform. Each
# test may take 120 s unless TIMEOUT says otherwise (road tests that wait on real devices).
function(travenix_test name)
    cmake_parse_arguments(ARG "GUI" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        set(main travenix_test_main_gui)
    else()
        set(main travenix_test_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${main} GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        TRAVENIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TRAVENIX_BLUETOOTH=sim;TRAVENIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
