tandril_add_test(tst_uxhelpers SOURCES tst_uxhelpers.cpp)
