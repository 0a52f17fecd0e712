# The browser build, configured with emcmake (see `make web`): the game with
# the web host as kalundo.js and kalundo.wasm, its data files packed into
# kalundo.data, and the page index.html beside them; and the same game as one
# file, kalundo.html, that also opens straight from the disk. Included from
# CMakeLists.txt, which stops after it.

set(KALUNDO_WEB_LINK_OPTIONS
  # Waits and the wait for a click hand the thread back to the browser.
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=[JsSleepUntilInput,JsSleepUntilPainted]"
  # No wait is reached through a function pointer (the device's font
  # plotters are the only ones, and they only draw), so only the direct
  # callers of a wait are made able to pause: a smaller, faster program.
  -sASYNCIFY_IGNORE_INDIRECT=1
  # The page starts the game when the player clicks its cover.
  -sINVOKE_RUN=0
  "-sEXPORTED_RUNTIME_METHODS=[UTF8ToString,stringToUTF8,lengthBytesUTF8,writeArrayToMemory]"
  # The "Your words" panel (web/words.js) calls KalundoWords with the words' bytes
  # before the game starts, after the page has set its language with KalundoSetLanguage.
  "-sEXPORTED_FUNCTIONS=[_main,_KalundoWords,_KalundoSetLanguage,_malloc,_free]"
  # The program is a function the page calls for each run: "Play again" is
  # a fresh instance from the files the page already holds.
  -sMODULARIZE=1
  -sEXPORT_NAME=Kalundo
  -sENVIRONMENT=web
  # A small allocator: the game allocates only a row buffer per picture.
  -sMALLOC=emmalloc
  # The host's JavaScript, and the names the page and it call each other by.
  # (SHELL: keeps each option with its file: CMake folds repeated words.)
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/hosts/web/web_host.js"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/hosts/web/page_names.js"
  # The browser's hint to compile the program's JavaScript as it comes.
  "SHELL:--extern-pre-js ${PROJECT_SOURCE_DIR}/hosts/web/compile_hints.js"
  # The game itself keeps to its first 16 MB; checking a teacher's words
  # takes more for a long text (some 100 bytes a line), which the panel
  # bounds (web/words.js) well below this most.
  -sALLOW_MEMORY_GROWTH=1
  -sMAXIMUM_MEMORY=128MB)
set(KALUNDO_WEB_LINK_FILES ${PROJECT_SOURCE_DIR}/hosts/web/web_host.js ${PROJECT_SOURCE_DIR}/hosts/web/page_names.js
  ${PROJECT_SOURCE_DIR}/hosts/web/compile_hints.js)

# The page's scripts are minified for the network (web/minify.mjs, with
# Debian's terser): the first visit carries half the bytes of their comments.
find_program(KALUNDO_NODE NAMES node nodejs REQUIRED)
set(KALUNDO_MINIFY ${KALUNDO_NODE} ${PROJECT_SOURCE_DIR}/web/minify.mjs)

# The web host, compiled once for both programs below; web_words.cpp is the
# "Your words" panel's entry point, over the checks and the making of kalundo-lists.
file(GLOB KALUNDO_WEB_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/hosts/web/*.cpp)
add_library(kalundo_web OBJECT ${KALUNDO_WEB_SOURCES})
target_link_libraries(kalundo_web PUBLIC kalundo_lists kalundo_core kalundo_host_common)

# The program of the page, kalundo.js and kalundo.wasm; its data files are
# read from the current directory of the run, where kalundo.data unpacks them.
add_executable(kalundo-web)
target_link_libraries(kalundo-web PRIVATE kalundo_web)
set_target_properties(kalundo-web PROPERTIES OUTPUT_NAME kalundo SUFFIX .js)
add_custom_command(TARGET kalundo-web POST_BUILD
  COMMAND ${KALUNDO_MINIFY} $<TARGET_FILE:kalundo-web> $<TARGET_FILE:kalundo-web>
  COMMENT "Minifying kalundo.js"
  VERBATIM)
# The data files packed into kalundo.data, with their table carried by the
# program; the program reads them through hosts/web/data_files.js, in place
# of emscripten's file system, which would make kalundo.js three times larger.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/kalundo.data ${PROJECT_BINARY_DIR}/kalundo_files.js
  COMMAND ${CMAKE_COMMAND} -DDATA=${PROJECT_SOURCE_DIR}/data -DDATA_OUT=${PROJECT_BINARY_DIR}/kalundo.data
    -DTABLE_OUT=${PROJECT_BINARY_DIR}/kalundo_files.js -P ${PROJECT_SOURCE_DIR}/web/pack_data.cmake
  DEPENDS ${KALUNDO_DATA_PATHS} ${PROJECT_SOURCE_DIR}/data/data_files.cmake ${PROJECT_SOURCE_DIR}/web/pack_data.cmake
  COMMENT "Packing the data files into kalundo.data"
  VERBATIM)
add_custom_target(kalundo-data DEPENDS ${PROJECT_BINARY_DIR}/kalundo.data ${PROJECT_BINARY_DIR}/kalundo_files.js)
add_dependencies(kalundo-web kalundo-data)
set_property(TARGET kalundo-web APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/kalundo_files.js
  ${PROJECT_SOURCE_DIR}/hosts/web/data_files.js ${KALUNDO_WEB_LINK_FILES})
target_link_options(kalundo-web PRIVATE ${KALUNDO_WEB_LINK_OPTIONS} -sFILESYSTEM=0
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/hosts/web/data_files.js" "SHELL:--pre-js ${PROJECT_BINARY_DIR}/kalundo_files.js")
# The "Your words" panel's script, named by its content: a page asks for the
# panel of its own build, which the service worker keeps past a new build's
# arrival (web/service-worker.js), and never gets another build's.
file(SHA256 ${PROJECT_SOURCE_DIR}/web/words.js words_sum)
string(SUBSTRING ${words_sum} 0 16 words_sum)
set(KALUNDO_WORDS_FILE words-${words_sum}.js)
file(GLOB old_words ${PROJECT_BINARY_DIR}/words-*.js)
list(REMOVE_ITEM old_words ${PROJECT_BINARY_DIR}/${KALUNDO_WORDS_FILE})
if(old_words)
  file(REMOVE ${old_words})
endif()
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${KALUNDO_WORDS_FILE}
  COMMAND ${KALUNDO_MINIFY} ${PROJECT_SOURCE_DIR}/web/words.js ${PROJECT_BINARY_DIR}/${KALUNDO_WORDS_FILE}
  DEPENDS ${PROJECT_SOURCE_DIR}/web/words.js ${PROJECT_SOURCE_DIR}/web/minify.mjs
  COMMENT "Minifying the panel's script"
  VERBATIM)
# The page's strings in every language, from the catalogues (po/LL.po), for
# the messages its scripts say (po/page_strings.cmake: xgettext, msgmerge,
# msgfmt and tools/mo_table).
file(GLOB KALUNDO_CATALOGUE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
# The panel's messages too: the page hands the panel its T().
set(KALUNDO_PAGE_SCRIPTS web/index.html web/words.js)
list(TRANSFORM KALUNDO_PAGE_SCRIPTS PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE page_script_paths)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/page_strings.js
  COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${KALUNDO_XGETTEXT} -DMSGMERGE=${KALUNDO_MSGMERGE} -DMSGFMT=${KALUNDO_MSGFMT}
    -DMO_TABLE=${KALUNDO_MO_TABLE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK=${PROJECT_BINARY_DIR}/po/page
    "-DPAGE_SOURCES=${KALUNDO_PAGE_SCRIPTS}" "-DLANGUAGES=${KALUNDO_LANGUAGES}"
    -DOUT=${PROJECT_BINARY_DIR}/page_strings.js -P ${PROJECT_SOURCE_DIR}/po/page_strings.cmake
  DEPENDS ${KALUNDO_MO_TABLE_DEPENDS} ${PROJECT_SOURCE_DIR}/po/page_strings.cmake ${PROJECT_SOURCE_DIR}/po/cut_catalogue.cmake ${PROJECT_SOURCE_DIR}/po/pot.cmake
    ${page_script_paths} ${KALUNDO_CATALOGUE_FILES}
  COMMENT "Writing the page's strings from the catalogues"
  VERBATIM)
# The page, once the program is linked (web/page.cmake): with the letters of
# its own text (tools/cover_font.sh), the names it shares with the host's
# JavaScript, its strings, the panel's name and the sizes of its files.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/index.html -DOUT=${PROJECT_BINARY_DIR}/index.html
    -DFONT=${PROJECT_SOURCE_DIR}/web/cover_font.b64 -DNAMES=${PROJECT_SOURCE_DIR}/hosts/web/page_names.js
    -DSTRINGS=${PROJECT_BINARY_DIR}/page_strings.js -DWORDS_FILE=${KALUNDO_WORDS_FILE} -DPROJECT_VERSION=${PROJECT_VERSION}
    -DFOLDER=${PROJECT_BINARY_DIR} "-DSIZED=kalundo.wasm;kalundo.data" -P ${PROJECT_SOURCE_DIR}/web/page.cmake
  COMMAND ${KALUNDO_MINIFY} ${PROJECT_BINARY_DIR}/index.html ${PROJECT_BINARY_DIR}/index.html
  DEPENDS ${PROJECT_SOURCE_DIR}/web/minify.mjs kalundo-web kalundo-data ${PROJECT_BINARY_DIR}/page_strings.js ${PROJECT_SOURCE_DIR}/web/page.cmake
    ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/cover_font.b64
    ${PROJECT_SOURCE_DIR}/hosts/web/page_names.js
  COMMENT "Writing the page index.html"
  VERBATIM)
add_custom_target(kalundo-page ALL DEPENDS ${PROJECT_BINARY_DIR}/index.html)
# The page's icon, and the manifest with its icons for installing the page.
set(KALUNDO_PAGE_ICONS kalundo-32.png kalundo-192.png kalundo-512.png kalundo-maskable-512.png)
foreach(icon IN LISTS KALUNDO_PAGE_ICONS)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/${icon} ${PROJECT_BINARY_DIR}/${icon} COPYONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/web/kalundo.webmanifest ${PROJECT_BINARY_DIR}/kalundo.webmanifest COPYONLY)

# One file: the program with its WebAssembly and its data files inside,
# written into the page in place of the script it loads.
set(KALUNDO_EMBED_DATA "")
foreach(name IN LISTS KALUNDO_DATA_FILES)
  list(APPEND KALUNDO_EMBED_DATA "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/data/${name}@/${name}")
endforeach()
add_executable(kalundo-single)
target_link_libraries(kalundo-single PRIVATE kalundo_web)
set_property(TARGET kalundo-single APPEND PROPERTY LINK_DEPENDS ${KALUNDO_DATA_PATHS} ${KALUNDO_WEB_LINK_FILES})
target_link_options(kalundo-single PRIVATE ${KALUNDO_WEB_LINK_OPTIONS} -sSINGLE_FILE=1
  ${KALUNDO_EMBED_DATA})
add_custom_command(TARGET kalundo-single POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE=${PROJECT_BINARY_DIR}/index.html -DSCRIPT=$<TARGET_FILE:kalundo-single>
    -DWORDS=${PROJECT_SOURCE_DIR}/web/words.js
    -DOUT=${PROJECT_BINARY_DIR}/kalundo.html -P ${PROJECT_SOURCE_DIR}/web/one_file.cmake
  COMMENT "Writing the one-file page kalundo.html"
  VERBATIM)
set_property(TARGET kalundo-single APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/index.html
  ${PROJECT_SOURCE_DIR}/web/words.js)
add_dependencies(kalundo-single kalundo-page)

# The service worker that keeps the page's files for playing offline, its
# version named from their content (web/service_worker.cmake).
set(KALUNDO_PAGE_FILES index.html ${KALUNDO_WORDS_FILE} kalundo.js kalundo.wasm kalundo.data kalundo.webmanifest ${KALUNDO_PAGE_ICONS})
list(TRANSFORM KALUNDO_PAGE_FILES PREPEND ${PROJECT_BINARY_DIR}/ OUTPUT_VARIABLE KALUNDO_PAGE_PATHS)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_BINARY_DIR} "-DFILES=${KALUNDO_PAGE_FILES}"
    -DRELEASE=${PROJECT_VERSION} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/service-worker.js -DOUT=${PROJECT_BINARY_DIR}/service-worker.js
    -P ${PROJECT_SOURCE_DIR}/web/service_worker.cmake
  DEPENDS kalundo-web ${KALUNDO_PAGE_PATHS} ${PROJECT_SOURCE_DIR}/web/service-worker.js
    ${PROJECT_SOURCE_DIR}/web/service_worker.cmake
  COMMENT "Writing the service worker for this build's page"
  VERBATIM)
add_custom_target(kalundo-worker ALL DEPENDS ${PROJECT_BINARY_DIR}/service-worker.js)
add_dependencies(kalundo-worker kalundo-page)

# `make site`: the page's files, the worker among them, in one folder for any
# static host, with gzip (made by zopfli) and brotli copies beside the large
# ones (web/site.cmake).
find_program(KALUNDO_ZOPFLI zopfli)
find_program(KALUNDO_BROTLI brotli)
add_custom_target(kalundo-site
  COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_BINARY_DIR} -DTO=${PROJECT_BINARY_DIR}/site
    "-DFILES=${KALUNDO_PAGE_FILES};service-worker.js" -DZOPFLI=${KALUNDO_ZOPFLI} -DBROTLI=${KALUNDO_BROTLI}
    -P ${PROJECT_SOURCE_DIR}/web/site.cmake
  DEPENDS kalundo-worker
  COMMENT "Writing the site folder site/"
  VERBATIM)
