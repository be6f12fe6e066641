# Paged dialogs: page items and models, the page view with its navigation faces and page
# search, the page widget, the page dialog and the assistant.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/searchmatchoverlay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/searchmatchoverlay_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxassistantdialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpagedialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpagedialog_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxpagelistviewdelegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpagelistviewdelegate_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxpagemodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpagemodel_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxpagenavigation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpagenavigation_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxpagesearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpagestackedwidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpagestackedwidget_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxpageview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpageview_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxpagewidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpagewidget_p.h
    ${CMAKE_CURRENT_LIST_DIR}/uxpagewidgetitem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpagewidgetmodel.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxassistantdialog.h
    ${PROJECT_SOURCE_DIR}/include/uxpagedialog.h
    ${PROJECT_SOURCE_DIR}/include/uxpagemodel.h
    ${PROJECT_SOURCE_DIR}/include/uxpageview.h
    ${PROJECT_SOURCE_DIR}/include/uxpagewidget.h
    ${PROJECT_SOURCE_DIR}/include/uxpagewidgetitem.h
    ${PROJECT_SOURCE_DIR}/include/uxpagewidgetmodel.h)
# What screen readers are told about the page views.
list(APPEND TANDRIL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/uxpageaccessible.cpp)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxPageView|uxpageview.h|0" "UxPageWidget|uxpagewidget.h|1")
