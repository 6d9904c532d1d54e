# velmora_add_test(<name> SOURCES <files...> LIBS <targets...> [WINDOW])
# One GoogleTest program per call, registered with CTest as one test. Under the Windows tree CTest runs it
# through Wine (the toolchain's emulator); WINDOW marks programs that open real windows, which need the
# X display that the test script provides.
function(velmora_add_test name)
    cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmora_test_headers GTest::gmock GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    if(ARG_WINDOW)
        set_tests_properties(${name} PROPERTIES LABELS window RESOURCE_LOCK display)
    endif()
endfunction()
