# Layout and container helpers.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxcollapsiblegroupbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcolumnresizer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/formlayoutwidgetitem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/formlayoutwidgetitem.h)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxcollapsiblegroupbox.h
    ${PROJECT_SOURCE_DIR}/include/uxcolumnresizer.h)
# Splitter collapser, separator and popup frame; multi tab bar and view state serializer.
include(${CMAKE_CURRENT_LIST_DIR}/popupframe.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/multitabbar.cmake OPTIONAL)
# What screen readers are told about the layout widgets.
list(APPEND TANDRIL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/uxcollapsiblegroupboxaccessible.cpp)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxCollapsibleGroupBox|uxcollapsiblegroupbox.h|1")
