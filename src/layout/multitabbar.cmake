# Multi tab bar and view state serializer.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxmultitabbar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxmultitabbarinternal.h
    ${CMAKE_CURRENT_LIST_DIR}/uxmultitabbarbutton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxmultitabbarbutton_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxmultitabbartab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxviewstateserializer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxviewstatemaintainerbase.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxmultitabbar.h
    ${PROJECT_SOURCE_DIR}/include/uxmultitabbarbutton.h
    ${PROJECT_SOURCE_DIR}/include/uxmultitabbartab.h
    ${PROJECT_SOURCE_DIR}/include/uxviewstateserializer.h
    ${PROJECT_SOURCE_DIR}/include/uxviewstatemaintainerbase.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxMultiTabBar|uxmultitabbar.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxMultiTabBarButton|uxmultitabbarbutton.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxMultiTabBarTab|uxmultitabbartab.h|0")
