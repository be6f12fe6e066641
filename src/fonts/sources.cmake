# Font chooser widget, dialog and requester.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxfonthelpers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxfonthelpers.h
    ${CMAKE_CURRENT_LIST_DIR}/uxfontchooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxfontchooserdialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxfontrequester.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxfontaccessible.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxfontchooser.h
    ${PROJECT_SOURCE_DIR}/include/uxfontchooserdialog.h
    ${PROJECT_SOURCE_DIR}/include/uxfontrequester.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxFontChooser|uxfontchooser.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxFontRequester|uxfontrequester.h|0")
