# charselectwidget
tandril_add_test(tst_uxcharselect SOURCES tst_uxcharselect.cpp)
