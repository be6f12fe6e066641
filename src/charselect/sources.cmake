# Character database and character selector.
include(${CMAKE_CURRENT_LIST_DIR}/charselectdata.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/charselectwidget.cmake)
