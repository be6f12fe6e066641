list(APPEND GALLERY_PAGE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/charselectpage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/charselecttablepage.cpp)
