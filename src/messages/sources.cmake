# Message boxes (engine, functions, persistence, dialog) and the message widget.
include(${CMAKE_CURRENT_LIST_DIR}/messagebox.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/messagewidget.cmake)
