# Display widgets: squeezed text label and title widget.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxsqueezedtextlabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtitlewidget.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxsqueezedtextlabel.h
    ${PROJECT_SOURCE_DIR}/include/uxtitlewidget.h)
# Rating, LED, capacity bar, ruler, busy indicator, pixmap sequences, tool tips and URL label.
include(${CMAKE_CURRENT_LIST_DIR}/indicators.cmake OPTIONAL)
# What screen readers are told about the display widgets.
list(APPEND TANDRIL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/uxdisplayaccessible.cpp)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS
    "UxSqueezedTextLabel|uxsqueezedtextlabel.h|0" "UxTitleWidget|uxtitlewidget.h|0")
