# Accelerator manager: candidate texts and their assignment, the manager, pop-up menu and stack managers.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxacceltext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxacceltext.h
    ${CMAKE_CURRENT_LIST_DIR}/uxaccelmanagers.h
    ${CMAKE_CURRENT_LIST_DIR}/uxacceleratormanager.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxacceleratormanager.h)
