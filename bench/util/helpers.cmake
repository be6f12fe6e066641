tandril_add_benchmark(helpers SOURCES bench_helpers.cpp)
