# charselectwidget
tandril_add_benchmark(charselect SOURCES bench_charselect.cpp)
