if("messages" IN_LIST TANDRIL_SUBSYSTEMS)
    list(APPEND GALLERY_PAGE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/typesandregionspage.cpp)
endif()
