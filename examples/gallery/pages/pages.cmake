list(APPEND GALLERY_PAGE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pages/sampleconfiguration.h
    ${CMAKE_CURRENT_LIST_DIR}/pages/sampleconfiguration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/pagedialogfacespage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/pagesearchpage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/assistantpage.cpp)
