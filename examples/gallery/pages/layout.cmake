list(APPEND GALLERY_PAGE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout/layouthelperspage.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/layout/popupframe.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/layout/multitabbar.cmake OPTIONAL)
