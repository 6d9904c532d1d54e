# velmora_add_test(<name> SOURCES <files...> LIBS <targets...> [WINDOW])
# One GoogleTest program per call, registered with CTest as one test. Under the Windows tree CTest runs it
# through Wine (the toolchain's emulator); WINDOW marks programs that open real windows, which run in a
# Wine slot.
function(velmora_add_test name)
    cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmora_test_headers GTest::gmock GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    if(ARG_WINDOW)
        set_tests_properties(${name} PROPERTIES LABELS window)
        velmora_in_wine_slot(${name})
    endif()
endfunction()

# velmora_in_wine_slot(<test>...): the tests run in a Wine slot of tools/wine-tests.sh (an X display and
# a prefix of their own), one test a slot at a time: their windows neither cover nor take the focus from
# another test's.
function(velmora_in_wine_slot)
    set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS wineslot:1)
endfunction()

# velmora_timed_run(<test>...): in a Wine slot, and never beside another such test: each times a moment
# of the program to a few seconds, which the load of a second such run could push past its bound.
function(velmora_timed_run)
    velmora_in_wine_slot(${ARGN})
    set_tests_properties(${ARGN} PROPERTIES RESOURCE_LOCK timed_moment)
endfunction()
