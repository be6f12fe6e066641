# Character selector widget.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxcharselect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcharselectitemmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcharselectitemmodel.h
    ${CMAKE_CURRENT_LIST_DIR}/uxcharselecttable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcharselecttable.h)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxcharselect.h)
