# Password line edit and dialog, new-password widget and dialog.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxpasswordstrength.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpasswordstrength.h
    ${CMAKE_CURRENT_LIST_DIR}/uxpasswordlineedit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpassworddialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxnewpasswordwidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxnewpassworddialog.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxpassword.h
    ${PROJECT_SOURCE_DIR}/include/uxpasswordlineedit.h
    ${PROJECT_SOURCE_DIR}/include/uxpassworddialog.h
    ${PROJECT_SOURCE_DIR}/include/uxnewpasswordwidget.h
    ${PROJECT_SOURCE_DIR}/include/uxnewpassworddialog.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxPasswordLineEdit|uxpasswordlineedit.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxNewPasswordWidget|uxnewpasswordwidget.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxPasswordDialog|uxpassworddialog.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxNewPasswordDialog|uxnewpassworddialog.h|0")
