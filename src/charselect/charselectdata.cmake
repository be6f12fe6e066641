# Character database (internal): the query class and the embedded data file.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxcharselectdata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcharselectdata.h
    ${CMAKE_CURRENT_LIST_DIR}/uxcharselectdataformat.h)
# Registered at load, before the icon tree; rcc stores it uncompressed.
list(APPEND TANDRIL_RESOURCES
    "tandril_charselect|${PROJECT_SOURCE_DIR}/data/charselect.qrc|${PROJECT_SOURCE_DIR}/data/uxcharselect-data")
