# The null host (hosts/null/): every hook doing nothing. The fuzz targets
# link it to run the game's readers alone. Included from CMakeLists.txt.
add_library(kalundo_null OBJECT ${CMAKE_CURRENT_LIST_DIR}/null_host.cpp)
target_link_libraries(kalundo_null PUBLIC kalundo_core)
