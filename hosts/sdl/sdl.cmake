# The SDL2 host (hosts/sdl/): the window, its input, the speaker, and the
# program kalundo, the game a player starts. Included from CMakeLists.txt.
file(GLOB KALUNDO_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(kalundo_sdl OBJECT ${KALUNDO_SDL_SOURCES})
target_link_libraries(kalundo_sdl PUBLIC kalundo_core kalundo_host_common PkgConfig::SDL2)
target_compile_definitions(kalundo_sdl PRIVATE KALUNDO_VERSION="${PROJECT_VERSION}")

add_executable(kalundo)
target_link_libraries(kalundo PRIVATE kalundo_sdl)
