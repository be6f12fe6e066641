# Character database: queries and search; the committed data file; and, when a Unicode 14.0
# folder is available, the file against the Unicode files it is built from.
tandril_add_test(tst_uxcharselectdata
    SOURCES tst_uxcharselectdata.cpp charselectdatafixture.h
    INTERNAL)

foreach(test IN ITEMS tst_uxcharselectdatafile tst_uxcharselectdataucd)
    tandril_add_test(${test} SOURCES ${test}.cpp INTERNAL)
    target_compile_definitions(${test} PRIVATE
        TANDRIL_CHARSELECT_DATA_FILE="${PROJECT_SOURCE_DIR}/data/uxcharselect-data"
        TANDRIL_CHARSELECT_BUILDER="$<TARGET_FILE:uxcharselect-builder>")
    add_dependencies(${test} uxcharselect-builder)
endforeach()
# Without Unicode files every case skips; ctest then reports the test as skipped, not passed.
set_tests_properties(tst_uxcharselectdataucd PROPERTIES SKIP_REGULAR_EXPRESSION "SKIP   : ")
