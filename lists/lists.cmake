# kalundo-lists: the checks and the making of word lists as a library (for the
# program and the page) and the program itself. Included from CMakeLists.txt.
#
# The library reads lists and key labels with the game's own readers
# (game/list_reader.cpp, screen/key_labels.cpp, in kalundo_core).
#
# The language of what the programs say (lists/i18n.h): gettext on the
# desktop, the catalogues built in in the page; for kalundo-lists, the
# page's panel and the window game alike.
add_library(kalundo_i18n STATIC lists/i18n.cpp lists/catalogue.cpp)
target_include_directories(kalundo_i18n PUBLIC ${PROJECT_SOURCE_DIR})
add_library(kalundo_lists STATIC lists/check.cpp lists/make.cpp lists/board_fit.cpp)
target_include_directories(kalundo_lists PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kalundo_lists PUBLIC kalundo_core kalundo_i18n)

if(EMSCRIPTEN)
  return()
endif()

# The shipped ALPHA.TXT and pictures (data/data_files.cmake), built into the program.
list(TRANSFORM KALUNDO_FIGURE_FILES PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE KALUNDO_SHIPPED_PATHS)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/lists/shipped.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/lists
  COMMAND ${CMAKE_COMMAND} -DDATA=${PROJECT_SOURCE_DIR}/data -DOUTPUT=${PROJECT_BINARY_DIR}/lists/shipped.cpp
    -P ${PROJECT_SOURCE_DIR}/lists/embed.cmake
  DEPENDS ${KALUNDO_SHIPPED_PATHS} ${PROJECT_SOURCE_DIR}/lists/embed.cmake ${PROJECT_SOURCE_DIR}/data/data_files.cmake
  COMMENT "Building the shipped ALPHA.TXT and pictures into kalundo-lists"
  VERBATIM)

# The program reads the pictures as the game draws them, on the null host's device.
add_executable(kalundo-lists lists/main.cpp lists/picture_check.cpp ${PROJECT_BINARY_DIR}/lists/shipped.cpp)
target_link_libraries(kalundo-lists PRIVATE kalundo_lists kalundo_host_common kalundo_null)
target_compile_definitions(kalundo-lists PRIVATE KALUNDO_VERSION="${PROJECT_VERSION}")
