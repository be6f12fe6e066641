# Message widget.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxmessagewidget.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxmessagewidget.h)
