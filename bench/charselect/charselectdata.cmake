# Character database: loading, index build and search. UxCharSelectData is not exported, so
# this benchmark links the library's objects instead of the shared library.
add_executable(bench_charselectdata bench_charselectdata.cpp)
target_link_libraries(bench_charselectdata PRIVATE TandrilObjects tandril_benchharness tandril_compile_options)
target_include_directories(bench_charselectdata PRIVATE ${PROJECT_SOURCE_DIR}/src)
set_target_properties(bench_charselectdata PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
