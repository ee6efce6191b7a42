# Generation benchmark: not a test; bench/run-benchmarks.sh runs it.
add_executable(bench_generation ${CMAKE_CURRENT_LIST_DIR}/bench_generation.cpp)
target_link_libraries(bench_generation PRIVATE tavrel_full Qt6::Test)
