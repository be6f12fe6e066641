# Message boxes: building and laying out a box against an equivalent QMessageBox.
tandril_add_benchmark(messagebox SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_messagebox.cpp)
