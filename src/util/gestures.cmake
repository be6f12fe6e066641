# Two-finger gestures, MIME type chooser and editor launcher, pixmap region selector.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxtwofingerswipe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtwofingertap.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxtwofingerswipe.h
    ${PROJECT_SOURCE_DIR}/include/uxtwofingerswiperecognizer.h
    ${PROJECT_SOURCE_DIR}/include/uxtwofingertap.h
    ${PROJECT_SOURCE_DIR}/include/uxtwofingertaprecognizer.h)
