# Message box engine, functions, persistence and message dialog.
tandril_add_test(tst_uxmessagebox SOURCES tst_uxmessagebox.cpp INTERNAL SCREENS two-screens.json)
tandril_add_test(tst_uxmessageboxfunctions SOURCES tst_uxmessageboxfunctions.cpp INTERNAL)
tandril_add_test(tst_uxmessageboxstorage SOURCES tst_uxmessageboxstorage.cpp INTERNAL)
tandril_add_test(tst_uxmessagedialog SOURCES tst_uxmessagedialog.cpp)

# A stand-in integration plug-in, in two builds: one hands over both interfaces, the other puts
# values of other types into the two properties.
foreach(variant typed junk)
    add_library(tst_bridgeway_${variant} MODULE ${CMAKE_CURRENT_SOURCE_DIR}/messagebox-helpers/bridgewayplugin.cpp)
    target_link_libraries(tst_bridgeway_${variant} PRIVATE Tandril tandril_compile_options)
    set_target_properties(tst_bridgeway_${variant} PROPERTIES PREFIX "" OUTPUT_NAME BridgewayPlugin
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/messagebox-plugins/${variant}/orl6)
endforeach()
target_compile_definitions(tst_bridgeway_junk PRIVATE BRIDGEWAY_JUNK)

add_executable(uxmessagebox-pluginprobe ${CMAKE_CURRENT_SOURCE_DIR}/messagebox-helpers/pluginprobe.cpp)
target_link_libraries(uxmessagebox-pluginprobe PRIVATE Tandril tandril_compile_options)

tandril_add_test(tst_uxmessageboxplugin SOURCES tst_uxmessageboxplugin.cpp)
target_compile_definitions(tst_uxmessageboxplugin PRIVATE
    TANDRIL_PLUGIN_PROBE="$<TARGET_FILE:uxmessagebox-pluginprobe>"
    TANDRIL_TYPED_PLUGIN="$<TARGET_FILE:tst_bridgeway_typed>"
    TANDRIL_JUNK_PLUGIN="$<TARGET_FILE:tst_bridgeway_junk>")
add_dependencies(tst_uxmessageboxplugin uxmessagebox-pluginprobe tst_bridgeway_typed tst_bridgeway_junk)

# Answers across process exit: a helper shows a real box, answers it and exits.
add_executable(uxmessagebox-persisthelper ${CMAKE_CURRENT_SOURCE_DIR}/messagebox-helpers/persisthelper.cpp)
target_link_libraries(uxmessagebox-persisthelper PRIVATE Tandril tandril_testcommon tandril_compile_options)
tandril_add_test(tst_uxmessageboxpersistence SOURCES tst_uxmessageboxpersistence.cpp)
target_compile_definitions(tst_uxmessageboxpersistence PRIVATE
    TANDRIL_PERSIST_HELPER="$<TARGET_FILE:uxmessagebox-persisthelper>")
add_dependencies(tst_uxmessageboxpersistence uxmessagebox-persisthelper)

# Window-id forms against a window of another process, on a real X server.
add_executable(uxmessagebox-foreignwindow ${CMAKE_CURRENT_SOURCE_DIR}/messagebox-helpers/foreignwindow.cpp)
target_link_libraries(uxmessagebox-foreignwindow PRIVATE Qt6::Widgets tandril_compile_options)
tandril_add_test(tst_uxmessageboxforeignwindow SOURCES tst_uxmessageboxforeignwindow.cpp XVFB)
target_compile_definitions(tst_uxmessageboxforeignwindow PRIVATE
    TANDRIL_FOREIGN_WINDOW="$<TARGET_FILE:uxmessagebox-foreignwindow>")
add_dependencies(tst_uxmessageboxforeignwindow uxmessagebox-foreignwindow)
