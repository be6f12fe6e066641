# Two-finger gestures, MIME type chooser and editor launcher, pixmap region selector.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxtwofingerswipe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtwofingertap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpixmapregionselectorwidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpixmapregionselectordialog.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxtwofingerswipe.h
    ${PROJECT_SOURCE_DIR}/include/uxtwofingerswiperecognizer.h
    ${PROJECT_SOURCE_DIR}/include/uxtwofingertap.h
    ${PROJECT_SOURCE_DIR}/include/uxtwofingertaprecognizer.h
    ${PROJECT_SOURCE_DIR}/include/uxpixmapregionselectorwidget.h
    ${PROJECT_SOURCE_DIR}/include/uxpixmapregionselectordialog.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxPixmapRegionSelectorWidget|uxpixmapregionselectorwidget.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxPixmapRegionSelectorDialog|uxpixmapregionselectordialog.h|0")

# The MIME type editor reports its errors in a message dialog.
if("messages" IN_LIST TANDRIL_SUBSYSTEMS)
    list(APPEND TANDRIL_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/uxmimetypechooser.cpp
        ${CMAKE_CURRENT_LIST_DIR}/uxmimetypechooserdialog.cpp
        ${CMAKE_CURRENT_LIST_DIR}/uxmimetypeeditor.cpp)
    list(APPEND TANDRIL_PUBLIC_HEADERS
        ${PROJECT_SOURCE_DIR}/include/uxmimetypechooser.h
        ${PROJECT_SOURCE_DIR}/include/uxmimetypechooserdialog.h
        ${PROJECT_SOURCE_DIR}/include/uxmimetypeeditor.h)
    set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxMimeTypeChooser|uxmimetypechooser.h|0")
    set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxMimeTypeChooserDialog|uxmimetypechooserdialog.h|0")
endif()
