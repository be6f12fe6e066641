# Select action and font actions, state actions, tool-bar actions and the recent-files menu.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxselectaction_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxselectaction.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxselectaction.h)
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxfontaction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxfontsizeaction.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxfontaction.h
    ${PROJECT_SOURCE_DIR}/include/uxfontsizeaction.h)
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxdualaction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtoggleaction_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxtoggleaction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtogglefullscreenaction.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxdualaction.h
    ${PROJECT_SOURCE_DIR}/include/uxtoggleaction.h
    ${PROJECT_SOURCE_DIR}/include/uxtogglefullscreenaction.h)
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxtoolbarbutton.h
    ${CMAKE_CURRENT_LIST_DIR}/uxtoolbarbutton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxactionmenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtoolbarpopupaction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtoolbarlabelaction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtoolbarspaceraction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxrecentfilesmenu.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxactionmenu.h
    ${PROJECT_SOURCE_DIR}/include/uxtoolbarpopupaction.h
    ${PROJECT_SOURCE_DIR}/include/uxtoolbarlabelaction.h
    ${PROJECT_SOURCE_DIR}/include/uxtoolbarspaceraction.h
    ${PROJECT_SOURCE_DIR}/include/uxrecentfilesmenu.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxRecentFilesMenu|uxrecentfilesmenu.h|0")
