# The null host (hosts/null/): every hook doing nothing, and kalundo-null,
# the game on it, which ends at the first press it would wait for. The fuzz
# targets link the host (with libFuzzer's main, not kalundo-null's) to run the
# game's readers alone. Included from CMakeLists.txt.
add_library(kalundo_null OBJECT ${CMAKE_CURRENT_LIST_DIR}/null_host.cpp)
target_link_libraries(kalundo_null PUBLIC kalundo_core)

add_executable(kalundo-null ${CMAKE_CURRENT_LIST_DIR}/null_main.cpp)
target_link_libraries(kalundo-null PRIVATE kalundo_null)
