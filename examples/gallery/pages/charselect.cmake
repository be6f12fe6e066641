include(${CMAKE_CURRENT_LIST_DIR}/charselect/pages.cmake OPTIONAL)
