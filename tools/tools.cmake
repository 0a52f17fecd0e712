# The build tools in tools/: the glyph encoder the font engine's tables are
# made with (text/text.cmake runs it once per face), the specimen sheet of the
# five faces, and the generator of the figure's pictures. Included from
# CMakeLists.txt before the folders that run them.

# The glyph encoder (tools/glyphenc.cmake). A cross build (the browser's)
# cannot run what it builds: it builds tools/host/, the same encoder for this
# machine, as a project of its own in host-tools/. KALUNDO_GLYPHENC is the
# command to run, KALUNDO_GLYPHENC_DEPENDS what a rule running it depends on.
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(KALUNDO_GLYPHENC ${PROJECT_BINARY_DIR}/host-tools/glyphenc)
  ExternalProject_Add(host-tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/host
    BINARY_DIR ${PROJECT_BINARY_DIR}/host-tools
    CMAKE_ARGS -DKALUNDO_WERROR=${KALUNDO_WERROR}
    INSTALL_COMMAND ""
    # Its own build decides whether the encoder is out of date.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${KALUNDO_GLYPHENC} ${PROJECT_BINARY_DIR}/host-tools/mo_table)
  set(KALUNDO_GLYPHENC_DEPENDS host-tools ${KALUNDO_GLYPHENC})
  # The page's table of strings from the catalogues (tools/mo_table.cmake).
  set(KALUNDO_MO_TABLE ${PROJECT_BINARY_DIR}/host-tools/mo_table)
  set(KALUNDO_MO_TABLE_DEPENDS host-tools ${KALUNDO_MO_TABLE})
else()
  include(tools/glyphenc.cmake)
  set(KALUNDO_GLYPHENC glyphenc)
  set(KALUNDO_GLYPHENC_DEPENDS glyphenc)
  include(tools/mo_table.cmake)
  set(KALUNDO_MO_TABLE $<TARGET_FILE:mo_table>)
  set(KALUNDO_MO_TABLE_DEPENDS mo_table)
endif()

if(EMSCRIPTEN)
  return()  # the browser build only encodes the glyphs and packs the BMPs
endif()

# The specimen sheet, docs/specimen.png: every face, every glyph, at 1x and 3x.
#   build/specimen docs/specimen.png
if(KALUNDO_TOOLS)
  add_executable(specimen tools/specimen.cpp)
  target_link_libraries(specimen PRIVATE kalundo_headless)
endif()

# The figure's pictures: picture_gen turns the art in tools/pictures/*.txt into
# the BMP files in data/. The BMPs are kept in the repository; after editing
# the art, rewrite them with
#   cmake --build build --target pictures
add_executable(picture_gen tools/picture_gen.cpp)
set(KALUNDO_PICTURES tete corps bras1 bras2 jambe)
set(picture_commands)
foreach(picture IN LISTS KALUNDO_PICTURES)
  list(APPEND picture_commands
    COMMAND picture_gen ${PROJECT_SOURCE_DIR}/tools/pictures/${picture}.txt ${PROJECT_SOURCE_DIR}/data/${picture}.bmp)
endforeach()
add_custom_target(pictures ${picture_commands}
  DEPENDS picture_gen
  COMMENT "Writing data/*.bmp from the art in tools/pictures/"
  VERBATIM)
