# The figure's pictures: picture_gen turns the art in tools/pictures/*.txt into
# the BMP files in data/. The BMPs are kept in the repository; after editing
# the art, rewrite them with
#   cmake --build build --target pictures

if(EMSCRIPTEN)
  return()  # the browser build only packs the BMPs
endif()

add_executable(picture_gen tools/picture_gen.cpp)

set(KALUNDO_PICTURES tete corps bras1 bras2 jambe)
set(picture_commands)
foreach(picture IN LISTS KALUNDO_PICTURES)
  list(APPEND picture_commands
    COMMAND picture_gen ${CMAKE_SOURCE_DIR}/tools/pictures/${picture}.txt ${CMAKE_SOURCE_DIR}/data/${picture}.bmp)
endforeach()
add_custom_target(pictures ${picture_commands}
  DEPENDS picture_gen
  COMMENT "Writing data/*.bmp from the art in tools/pictures/"
  VERBATIM)
