# Starts the application-folder probe from a folder whose path is longer than MAX_PATH and checks that
# it reports that folder in full. Wine cannot start a program from such a folder with CreateProcessW, so
# the probe is started here, through the emulator, as CTest starts any test program.
#
# Expects: PROBE (the built probe), EMULATOR (how to run it), WORK (a scratch folder of its own).

file(REMOVE_RECURSE "${WORK}")
set(relative "")
set(folderName "ein-recht-langer-ordnername-damit-der-pfad-waechst")
string(LENGTH "${WORK}" length)
while(length LESS_EQUAL 300)
    string(APPEND relative "/${folderName}")
    string(LENGTH "${WORK}${relative}" length)
endwhile()
set(deep "${WORK}${relative}")
file(MAKE_DIRECTORY "${deep}")
file(COPY "${PROBE}" DESTINATION "${deep}")
get_filename_component(probeName "${PROBE}" NAME)

execute_process(COMMAND ${EMULATOR} "${deep}/${probeName}" "${WORK}/result.txt" RESULT_VARIABLE exitCode)
if(NOT exitCode EQUAL 0)
    message(FATAL_ERROR "the probe ended with ${exitCode}")
endif()
file(READ "${WORK}/result.txt" reported)

string(REPLACE "/" "\\" expectedTail "${relative}\\")
string(LENGTH "${expectedTail}" tailLength)
string(LENGTH "${reported}" reportedLength)
math(EXPR tailStart "${reportedLength} - ${tailLength}")
if(tailStart LESS 0)
    set(tailStart 0)
endif()
string(SUBSTRING "${reported}" ${tailStart} -1 reportedTail)
if(NOT reportedTail STREQUAL expectedTail OR reportedLength LESS_EQUAL 260)
    message(FATAL_ERROR "the probe in\n  ${deep}\nreported\n  ${reported}")
endif()
file(REMOVE_RECURSE "${WORK}")
