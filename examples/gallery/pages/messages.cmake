include(${CMAKE_CURRENT_LIST_DIR}/messagebox/pages.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/messagewidget/pages.cmake OPTIONAL)
