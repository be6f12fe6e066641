# Qt's Designer and UiTools modules for the plug-in and its tests, as the targets
# Tandril::QtDesigner and Tandril::QtUiTools. Their CMake packages need Qt's OpenGL development
# files; where those are missing but the libraries are there, the libraries are used directly.
find_package(Qt6 6.4 QUIET OPTIONAL_COMPONENTS UiPlugin Designer UiTools Help)

get_target_property(_tandril_core_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
set(_tandril_qt_include_root "")
foreach(dir IN LISTS _tandril_core_includes)
    if(dir MATCHES "/QtCore$")
        get_filename_component(_tandril_qt_include_root ${dir} DIRECTORY)
    endif()
endforeach()

function(_tandril_qt_module module out)
    if(TARGET Tandril::Qt${module})
        set(${out} TRUE PARENT_SCOPE)
        return()
    endif()
    if(TARGET Qt6::${module})
        add_library(Tandril::Qt${module} INTERFACE IMPORTED GLOBAL)
        target_link_libraries(Tandril::Qt${module} INTERFACE Qt6::${module})
        set(${out} TRUE PARENT_SCOPE)
        return()
    endif()
    find_library(TANDRIL_QT6_${module}_LIBRARY Qt6${module})
    if(TANDRIL_QT6_${module}_LIBRARY AND EXISTS ${_tandril_qt_include_root}/Qt${module})
        add_library(Tandril::Qt${module} UNKNOWN IMPORTED GLOBAL)
        set_target_properties(Tandril::Qt${module} PROPERTIES
            IMPORTED_LOCATION ${TANDRIL_QT6_${module}_LIBRARY}
            INTERFACE_INCLUDE_DIRECTORIES "${_tandril_qt_include_root}/Qt${module};${_tandril_qt_include_root}")
        target_link_libraries(Tandril::Qt${module} INTERFACE Qt6::Widgets ${ARGN})
        message(STATUS "Qt6${module}: CMake package not usable, using ${TANDRIL_QT6_${module}_LIBRARY}")
        set(${out} TRUE PARENT_SCOPE)
        return()
    endif()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

set(TANDRIL_HAVE_QT_DESIGNER FALSE)
set(TANDRIL_HAVE_QT_UITOOLS FALSE)
if(TARGET Qt6::UiPlugin)
    _tandril_qt_module(Designer TANDRIL_HAVE_QT_DESIGNER Qt6::UiPlugin)
    _tandril_qt_module(UiTools TANDRIL_HAVE_QT_UITOOLS Qt6::UiPlugin)
endif()
