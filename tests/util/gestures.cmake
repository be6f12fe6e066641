tandril_add_test(tst_uxtwofingergestures SOURCES tst_uxtwofingergestures.cpp)
tandril_add_test(tst_uxpixmapregionselector SOURCES tst_uxpixmapregionselector.cpp
    SCREENS ../../util/screens-hidpi.json)
# The system MIME database (shared-mime-info under /usr/share), not the empty data directory
# the other tests get.
if("messages" IN_LIST TANDRIL_SUBSYSTEMS)
    tandril_add_test(tst_uxmimetypechooser SOURCES tst_uxmimetypechooser.cpp ENVIRONMENT "XDG_DATA_DIRS=/usr/local/share:/usr/share")
endif()
