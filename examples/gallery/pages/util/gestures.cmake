if("messages" IN_LIST TANDRIL_SUBSYSTEMS)
    list(APPEND GALLERY_PAGE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/typesandregionspage.cpp
        ${CMAKE_CURRENT_LIST_DIR}/typesandregionsdialogspage.cpp ${CMAKE_CURRENT_LIST_DIR}/sampleimage.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sampleimage.h)
endif()
