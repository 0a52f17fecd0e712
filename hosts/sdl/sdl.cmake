# The SDL2 host (hosts/sdl/): the window, its input, the speaker, and the
# program kalundo, the game a player starts. Included from CMakeLists.txt.
file(GLOB KALUNDO_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(kalundo_sdl OBJECT ${KALUNDO_SDL_SOURCES})
target_link_libraries(kalundo_sdl PUBLIC kalundo_core kalundo_host_common PkgConfig::SDL2)
target_compile_definitions(kalundo_sdl PRIVATE KALUNDO_VERSION="${PROJECT_VERSION}")
# PipeWire's headers, when installed: the speaker speaks to a PipeWire
# server natively, loading libpipewire itself when it runs
# (sdl_sound_pipewire.cpp), so the program needs it only where it is there.
pkg_check_modules(PIPEWIRE QUIET libpipewire-0.3)
if(PIPEWIRE_FOUND)
  target_include_directories(kalundo_sdl SYSTEM PRIVATE ${PIPEWIRE_INCLUDE_DIRS})
  target_compile_definitions(kalundo_sdl PRIVATE KALUNDO_PIPEWIRE=1)
  target_link_libraries(kalundo_sdl PUBLIC ${CMAKE_DL_LIBS})
else()
  message(STATUS "libpipewire-0.3 not found: the game reaches PipeWire through SDL alone")
endif()

add_executable(kalundo)
target_link_libraries(kalundo PRIVATE kalundo_sdl)
