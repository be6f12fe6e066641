tandril_add_test(tst_uxmultitabbar SOURCES tst_uxmultitabbar.cpp)

# Saved view state across process exit: a helper saves a tree view's state to an INI file, or
# restores it while its model fills in batches and prints what the view then shows.
add_executable(uxviewstate-helper ${CMAKE_CURRENT_SOURCE_DIR}/uxviewstate-helper.cpp ${CMAKE_CURRENT_SOURCE_DIR}/viewstatefixture.h)
target_link_libraries(uxviewstate-helper PRIVATE Tandril tandril_compile_options)
tandril_add_test(tst_uxviewstateserializer SOURCES tst_uxviewstateserializer.cpp viewstatefixture.h)
target_compile_definitions(tst_uxviewstateserializer PRIVATE VIEWSTATE_HELPER="$<TARGET_FILE:uxviewstate-helper>")
add_dependencies(tst_uxviewstateserializer uxviewstate-helper)
