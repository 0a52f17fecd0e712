# The headless host (hosts/headless/): a framebuffer in memory, a virtual
# clock, scripted clicks, an event log and PNG screenshots; the harness
# kalundo-sim runs the whole game on it. The tests, the benchmarks and the
# specimen sheet link the host too. Included from CMakeLists.txt.
add_library(kalundo_headless OBJECT ${CMAKE_CURRENT_LIST_DIR}/headless_host.cpp)
target_link_libraries(kalundo_headless PUBLIC kalundo_core PNG::PNG)

add_executable(kalundo-sim ${CMAKE_CURRENT_LIST_DIR}/headless_main.cpp)
target_link_libraries(kalundo-sim PRIVATE kalundo_headless)
