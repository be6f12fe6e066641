# Character database and character selector.
include(${CMAKE_CURRENT_LIST_DIR}/charselectdata.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/charselectwidget.cmake)
# What screen readers are told about the character selector.
list(APPEND TANDRIL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/uxcharselectaccessible.cpp ${CMAKE_CURRENT_LIST_DIR}/uxcharselectaccessible.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxCharSelect|uxcharselect.h|0")
