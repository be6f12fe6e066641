# Installs the library into a scratch prefix, then builds and runs the uic consumer against it.
# A folder of its own per run, so that suites running at once in one build tree do not collide.
string(RANDOM LENGTH 8 run)
set(WORK_DIR ${WORK_DIR}/${run})
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
    message(FATAL_ERROR "install failed: ${rc}")
endif()
file(GLOB_RECURSE plugin ${prefix}/libtandrildesigner.so)
if(NOT plugin MATCHES "/qt6/plugins/designer/libtandrildesigner.so")
    message(FATAL_ERROR "the Designer plug-in was not installed into a designer plug-in folder")
endif()

set(extra)
if(SANITIZE)
    list(APPEND extra "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
endif()
if(COMPILER_LAUNCHER)
    list(APPEND extra "-DCMAKE_CXX_COMPILER_LAUNCHER=${COMPILER_LAUNCHER}")
endif()
get_filename_component(expected_dir ${EXPECTED_FILE} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${WORK_DIR}/build -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix} -DUI_FILE=${UI_FILE} -DEXPECTED_DIR=${expected_dir} ${extra}
    RESULT_VARIABLE rc)
if(rc)
    message(FATAL_ERROR "configure of the uic consumer failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build RESULT_VARIABLE rc)
if(rc)
    message(FATAL_ERROR "build of the uic consumer failed")
endif()
# Run without the build tree's library on the search path: the installed plug-in must find the
# installed library by itself.
unset(ENV{LD_LIBRARY_PATH})
execute_process(COMMAND ${WORK_DIR}/build/uicconsumer ${plugin} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "uic consumer said: ${out}${err}")
if(rc OR NOT out MATCHES "OK")
    message(FATAL_ERROR "the uic consumer failed: ${rc}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
