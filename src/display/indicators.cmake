# Rating, LED, capacity bar, ruler, busy indicator, pixmap sequences, animated button, tool tips,
# contextual help button and URL label.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uximageeffects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uximageeffects.h
    ${CMAKE_CURRENT_LIST_DIR}/uxratingpainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxratingwidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxled.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcapacitybar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxruler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpixmapsequence.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpixmapsequenceoverlaypainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxpixmapsequencewidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxbusyindicatorwidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxanimatedbutton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxtooltipwidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxcontextualhelpbutton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxurllabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxindicatorsaccessible.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxratingpainter.h
    ${PROJECT_SOURCE_DIR}/include/uxratingwidget.h
    ${PROJECT_SOURCE_DIR}/include/uxled.h
    ${PROJECT_SOURCE_DIR}/include/uxcapacitybar.h
    ${PROJECT_SOURCE_DIR}/include/uxruler.h
    ${PROJECT_SOURCE_DIR}/include/uxpixmapsequence.h
    ${PROJECT_SOURCE_DIR}/include/uxpixmapsequenceoverlaypainter.h
    ${PROJECT_SOURCE_DIR}/include/uxpixmapsequencewidget.h
    ${PROJECT_SOURCE_DIR}/include/uxbusyindicatorwidget.h
    ${PROJECT_SOURCE_DIR}/include/uxanimatedbutton.h
    ${PROJECT_SOURCE_DIR}/include/uxtooltipwidget.h
    ${PROJECT_SOURCE_DIR}/include/uxcontextualhelpbutton.h
    ${PROJECT_SOURCE_DIR}/include/uxurllabel.h)
foreach(entry
        "UxRatingWidget|uxratingwidget.h|0"
        "UxLed|uxled.h|0"
        "UxCapacityBar|uxcapacitybar.h|0"
        "UxRuler|uxruler.h|0"
        "UxPixmapSequenceWidget|uxpixmapsequencewidget.h|0"
        "UxBusyIndicatorWidget|uxbusyindicatorwidget.h|0"
        "UxAnimatedButton|uxanimatedbutton.h|0"
        "UxToolTipWidget|uxtooltipwidget.h|0"
        "UxContextualHelpButton|uxcontextualhelpbutton.h|0"
        "UxUrlLabel|uxurllabel.h|0")
    set_property(GLOBAL APPEND PROPERTY TANDRIL_DESIGNER_WIDGETS "${entry}")
endforeach()
