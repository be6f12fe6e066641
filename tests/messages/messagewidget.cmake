# messagewidget
tandril_add_test(tst_uxmessagewidget SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_uxmessagewidget.cpp)
