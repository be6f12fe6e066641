# Action selector and edit-list widget.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxactionselector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxeditlistwidget.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxactionselector.h
    ${PROJECT_SOURCE_DIR}/include/uxeditlistwidget.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxActionSelector|uxactionselector.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxEditListWidget|uxeditlistwidget.h|0")
