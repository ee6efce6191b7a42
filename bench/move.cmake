# Pointer-move benchmark: not a test; bench/run-benchmarks.sh runs it.
add_executable(bench_move ${CMAKE_CURRENT_LIST_DIR}/bench_move.cpp)
target_link_libraries(bench_move PRIVATE tavrel_full Qt6::Test)
