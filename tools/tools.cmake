# The build tools in tools/: the glyph encoder the font engine's tables are
# made with (text/text.cmake runs it once per face), the specimen sheet of the
# five faces, and the generator of the figure's pictures. Included from
# CMakeLists.txt before the folders that run them.

# The glyph encoder. A cross build (the browser's) cannot run what it builds:
# it is handed an encoder built for this machine in KALUNDO_HOST_GLYPHENC.
if(KALUNDO_HOST_GLYPHENC)
  add_executable(glyphenc IMPORTED)
  set_property(TARGET glyphenc PROPERTY IMPORTED_LOCATION ${KALUNDO_HOST_GLYPHENC})
else()
  add_executable(glyphenc tools/glyphenc.cpp)
  target_include_directories(glyphenc PRIVATE ${PROJECT_SOURCE_DIR})
endif()

if(EMSCRIPTEN)
  return()  # the browser build only encodes the glyphs and packs the BMPs
endif()

# The specimen sheet, docs/specimen.png: every face, every glyph, at 1x and 3x.
#   build/specimen docs/specimen.png
add_executable(specimen tools/specimen.cpp)
target_link_libraries(specimen PRIVATE kalundo_headless)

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
