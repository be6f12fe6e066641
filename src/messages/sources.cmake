# Message boxes (engine, functions, persistence, dialog) and the message widget.
include(${CMAKE_CURRENT_LIST_DIR}/messagebox.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/messagewidget.cmake)
# What screen readers are told about the message widget.
list(APPEND TANDRIL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/uxmessagewidgetaccessible.cpp)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxMessageWidget|uxmessagewidget.h|0")
