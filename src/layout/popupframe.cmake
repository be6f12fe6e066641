# Splitter collapser button, separator and popup frame.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxsplittercollapserbutton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxseparator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpopupframe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layoutaccessible.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxsplittercollapserbutton.h
    ${PROJECT_SOURCE_DIR}/include/uxseparator.h
    ${PROJECT_SOURCE_DIR}/include/uxpopupframe.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxSeparator|uxseparator.h|0")
