list(APPEND GALLERY_PAGE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/display/labelsandtitlespage.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/display/indicators.cmake OPTIONAL)
