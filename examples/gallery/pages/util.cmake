include(${CMAKE_CURRENT_LIST_DIR}/util/helpers.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/util/gestures.cmake OPTIONAL)
