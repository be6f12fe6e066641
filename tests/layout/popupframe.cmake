tandril_add_test(tst_uxpopupframe SOURCES tst_uxpopupframe.cpp SCREENS offset-screens.json)
