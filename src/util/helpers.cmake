# Cursor auto-hiding, line-edit event helpers, style extensions, job windows, drag decoration.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxcursor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxlineediteventhandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxstyleextensions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxjobwidgets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxdragwidgetdecoratorbase.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxcursor.h
    ${PROJECT_SOURCE_DIR}/include/uxlineediteventhandler.h
    ${PROJECT_SOURCE_DIR}/include/uxstyleextensions.h
    ${PROJECT_SOURCE_DIR}/include/uxjobwidgets.h
    ${PROJECT_SOURCE_DIR}/include/uxdragwidgetdecoratorbase.h)
