list(APPEND GALLERY_PAGE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/datetime/datetimepage.cpp)
list(APPEND GALLERY_PAGE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/datetime/datepickerpopuppage.cpp)
