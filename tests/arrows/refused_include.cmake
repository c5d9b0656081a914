# Builds TARGET in the build folder BUILD and passes only if the compiler
# stops at HEADER as a file it cannot find: a build that succeeds is an arrow
# the include trees let through, a build that fails on anything else says
# nothing about the arrow.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} built: its library sees ${HEADER}, which it must not")
endif()
string(REPLACE "." "\\." header_pattern "${HEADER}")
# gcc: "x.h: No such file or directory"; clang: "'x.h' file not found"
if(NOT output MATCHES "${header_pattern}'?:? (No such file or directory|file not found)")
  message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${output}")
endif()
message(STATUS "${TARGET}: ${HEADER} is out of sight, as it should be")
