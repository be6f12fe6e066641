# Date table, date picker and its pop-up menu, date and time combo boxes, date-time editor.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxdatetoday.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxdatetoday.h
    ${CMAKE_CURRENT_LIST_DIR}/uxdatetable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxdatetable.h
    ${CMAKE_CURRENT_LIST_DIR}/uxdatepickerhelpers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxdatepickerhelpers.h
    ${CMAKE_CURRENT_LIST_DIR}/uxeditablecombo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxeditablecombo.h
    ${CMAKE_CURRENT_LIST_DIR}/uxdatepickeraction.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxdatepickeraction.h
    ${CMAKE_CURRENT_LIST_DIR}/uxdatepicker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxdatepickerpopup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxdatecombobox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtimecombobox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxdatetimeedit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datetimeaccessible.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxdatepicker.h
    ${PROJECT_SOURCE_DIR}/include/uxdatepickerpopup.h
    ${PROJECT_SOURCE_DIR}/include/uxdatecombobox.h
    ${PROJECT_SOURCE_DIR}/include/uxtimecombobox.h
    ${PROJECT_SOURCE_DIR}/include/uxdatetimeedit.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxDatePicker|uxdatepicker.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxDateComboBox|uxdatecombobox.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxTimeComboBox|uxtimecombobox.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxDateTimeEdit|uxdatetimeedit.h|0")
