# messagewidget
tandril_add_benchmark(messagewidget SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_messagewidget.cpp)
