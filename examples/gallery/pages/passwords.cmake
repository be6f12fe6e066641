list(APPEND GALLERY_PAGE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/passwords/passwordspage.cpp)
list(APPEND GALLERY_PAGE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/passwords/newpassworddialogpage.cpp)
