# Writes the page, index.html, from its template once the program is linked:
# the template TEMPLATE with the letters of its own text (FONT, base64), the
# names it shares with the host's JavaScript (NAMES), its table of strings in
# every language (STRINGS, written by po/page_strings.cmake), the name of the
# panel's script (WORDS_FILE), the release its notice names (PROJECT_VERSION)
# and the sizes of the files it fetches itself (SIZED, names in FOLDER
# separated by ";"), so that it can show how much of them has come. Run by the
# build as
#   cmake -DTEMPLATE=web/index.html -DOUT=build-web/index.html -DFONT=web/cover_font.b64 \
#     -DNAMES=hosts/web/page_names.js -DSTRINGS=build-web/page_strings.js -DWORDS_FILE=words-0123.js \
#     -DPROJECT_VERSION=1.0.0 \
#     -DFOLDER=build-web "-DSIZED=kalundo.wasm;kalundo.data" -P web/page.cmake
file(READ ${FONT} COVER_FONT)
string(REGEX REPLACE "[\r\n]" "" COVER_FONT "${COVER_FONT}")
file(READ ${NAMES} KALUNDO_NAMES)
file(READ ${STRINGS} KALUNDO_STRINGS)
set(KALUNDO_WORDS_FILE ${WORDS_FILE})
set(sizes "")
foreach(file IN LISTS SIZED)
  file(SIZE ${FOLDER}/${file} size)
  if(sizes)
    string(APPEND sizes ", ")
  endif()
  string(APPEND sizes "'${file}': ${size}")
endforeach()
set(KALUNDO_FILE_SIZES "{${sizes}}")
configure_file(${TEMPLATE} ${OUT} @ONLY)
