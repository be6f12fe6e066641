tandril_add_benchmark(gestures SOURCES bench_gestures.cpp)
if("messages" IN_LIST TANDRIL_SUBSYSTEMS)
    target_compile_definitions(bench_gestures PRIVATE BENCH_WITH_MIME)
endif()
