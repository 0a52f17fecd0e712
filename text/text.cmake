# The font engine's build step: the glyph encoder (tools/tools.cmake) run
# once per face to turn the art in text/faces/ into that face's glyph table.

# face file stem, table name, format, default string (the face's blank)
set(KALUNDO_FACES
  "caption|CaptionFace|gradient|aaja"
  "word|WordFace|gradient|aana"
  "label|LabelFace|solid|AAG"
  "text|TextFace|solid|AAJ"
  "title|TitleFace|solid|APY")

# An art file that appears later is picked up: adding a file to text/faces
# touches the folder, and that re-runs the configure step.
if(EXISTS ${PROJECT_SOURCE_DIR}/text/faces)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/text/faces)
endif()

foreach(face IN LISTS KALUNDO_FACES)
  string(REPLACE "|" ";" face_fields "${face}")
  list(GET face_fields 0 stem)
  list(GET face_fields 1 name)
  list(GET face_fields 2 format)
  list(GET face_fields 3 blank)
  set(art ${PROJECT_SOURCE_DIR}/text/faces/${stem}.glyphs)
  set(generated ${PROJECT_BINARY_DIR}/text/${stem}_glyphs.cpp)
  # A face with no art file yet still gets an (empty) table.
  set(art_dependency)
  if(EXISTS ${art})
    set(art_dependency ${art})
  endif()
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/text
    COMMAND ${KALUNDO_GLYPHENC} ${art} ${generated} ${name} ${format} ${blank}
    DEPENDS ${KALUNDO_GLYPHENC_DEPENDS} ${art_dependency}
    COMMENT "Encoding the ${name} glyphs from text/faces/${stem}.glyphs"
    VERBATIM)
  target_sources(kalundo_core PRIVATE ${generated})
endforeach()
