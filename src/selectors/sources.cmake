# Colour button and colour combo; one- and two-dimensional value selectors.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxcolormimedata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcolormimedata.h
    ${CMAKE_CURRENT_LIST_DIR}/uxcolorbutton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcolorcombo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcolorcombodelegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcolorcombodelegate.h
    ${CMAKE_CURRENT_LIST_DIR}/uxselectorgeometry.h
    ${CMAKE_CURRENT_LIST_DIR}/uxselector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxgradientselector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxxyselector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxselectorsaccessible.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxcolorbutton.h
    ${PROJECT_SOURCE_DIR}/include/uxcolorcombo.h
    ${PROJECT_SOURCE_DIR}/include/uxselector.h
    ${PROJECT_SOURCE_DIR}/include/uxgradientselector.h
    ${PROJECT_SOURCE_DIR}/include/uxxyselector.h)
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxColorButton|uxcolorbutton.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxColorCombo|uxcolorcombo.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxSelector|uxselector.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxGradientSelector|uxgradientselector.h|0")
set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "UxXYSelector|uxxyselector.h|0")
