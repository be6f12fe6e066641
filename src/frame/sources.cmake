# Library frame: load-time set-up, logging, shared text functions and GUI items.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxcatalogueloader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcatalogueloader.h
    ${CMAKE_CURRENT_LIST_DIR}/uxlogging.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxlogging.h
    ${CMAKE_CURRENT_LIST_DIR}/uxaccessiblefactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxaccessiblefactory.h
    ${CMAKE_CURRENT_LIST_DIR}/uxaccessiblevaluewidget.h
    ${CMAKE_CURRENT_LIST_DIR}/uxtextfunctions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtextfunctions.h
    ${CMAKE_CURRENT_LIST_DIR}/uxguiitem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxstandardguiitem.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxguiitem.h
    ${PROJECT_SOURCE_DIR}/include/uxstandardguiitem.h)
set(TANDRIL_ICON_RESOURCE
    "tandril_icons|${PROJECT_SOURCE_DIR}/data/icons.qrc|${PROJECT_SOURCE_DIR}/data/icons/visibility.svg|${PROJECT_SOURCE_DIR}/data/icons/hint.svg")
# Widgets offered in Qt Designer: each subsystem appends entries "UxClass|uxclass.h|container" to
# the global property TANDRIL_DESIGNER_WIDGETS, container being 1 for widgets that take children
# in Designer, else 0:
#   set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxRuler|uxruler.h|0")
