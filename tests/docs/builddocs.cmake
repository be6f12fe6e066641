# Builds the reference. Suites running at once in one build tree take turns: the first builds it,
# the others find it up to date.
file(LOCK ${BUILD_DIR}/docs/build.lock TIMEOUT 280 RESULT_VARIABLE locked)
if(locked)
    message(FATAL_ERROR "could not take the docs lock: ${locked}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target docs RESULT_VARIABLE rc)
if(rc)
    message(FATAL_ERROR "the docs target failed: ${rc}")
endif()
