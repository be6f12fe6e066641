# tandril_add_test(<name> SOURCES <files...> [INTERNAL] [XVFB] [SCREENS <json>] [LIBS <targets...>]
#                  [ENVIRONMENT <VAR=value...>] [TIMEOUT <seconds>])
#
# One QTest program. It runs with the offscreen platform, Fusion, a pinned locale and time zone,
# no icon theme and no platform theme. INTERNAL links the library's objects directly, which gives
# access to classes that are not exported. XVFB runs it on the xcb platform under xvfb-run.
# SCREENS names a screen-layout file for the offscreen platform (see tests/common/screens/).
function(tandril_add_test name)
    cmake_parse_arguments(T "INTERNAL;XVFB" "SCREENS;TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    if(T_INTERNAL)
        target_link_libraries(${name} PRIVATE TandrilObjects)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    else()
        target_link_libraries(${name} PRIVATE Tandril)
    endif()
    target_link_libraries(${name} PRIVATE Qt6::Test tandril_testcommon tandril_compile_options ${T_LIBS})

    if(T_XVFB)
        add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
        set(platform "QT_QPA_PLATFORM=xcb")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(platform "QT_QPA_PLATFORM=offscreen")
        if(T_SCREENS)
            set(platform "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/common/screens/${T_SCREENS}")
        endif()
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set(home ${CMAKE_BINARY_DIR}/tests/home/${name})
    file(MAKE_DIRECTORY ${home} ${CMAKE_BINARY_DIR}/tests/xdg-empty)
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "${platform};QT_STYLE_OVERRIDE=Fusion;LANG=en_US.UTF-8;LC_CTYPE=C.UTF-8;TZ=UTC;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/runtime;XDG_DATA_DIRS=${CMAKE_BINARY_DIR}/tests/xdg-empty;XDG_CONFIG_DIRS=${CMAKE_BINARY_DIR}/tests/xdg-empty;QT_LOGGING_RULES=qt.qpa.*=false;TANDRIL_SHARED_DIR=${PROJECT_SOURCE_DIR}/../shared;${T_ENVIRONMENT}"
        ENVIRONMENT_MODIFICATION "LC_ALL=unset:;LANGUAGE=unset:;LC_MESSAGES=unset:;QT_QPA_PLATFORMTHEME=unset:;DESKTOP_SESSION=unset:;XDG_CURRENT_DESKTOP=unset:")
    file(MAKE_DIRECTORY ${home}/runtime)
    file(CHMOD ${home}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
