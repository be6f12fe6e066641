# Fixtures shared by the indicator tests: icon themes, GIF writer, image strips, pixel runs.
add_library(tandril_displayfixtures STATIC displayfixtures.cpp displayfixtures.h displayicons.qrc)
set_target_properties(tandril_displayfixtures PROPERTIES AUTORCC ON)
target_include_directories(tandril_displayfixtures PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tandril_displayfixtures PUBLIC Qt6::Widgets PRIVATE tandril_compile_options)

tandril_add_test(tst_uxrating SOURCES tst_uxrating.cpp LIBS tandril_displayfixtures)
tandril_add_test(tst_uxledcapacitybar SOURCES tst_uxledcapacitybar.cpp)
tandril_add_test(tst_uxruler SOURCES tst_uxruler.cpp)
tandril_add_test(tst_uxanimations SOURCES tst_uxanimations.cpp LIBS tandril_displayfixtures)
tandril_add_test(tst_uxtooltips SOURCES tst_uxtooltips.cpp LIBS tandril_displayfixtures)
