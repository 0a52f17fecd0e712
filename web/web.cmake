# The browser build, configured with emcmake (see `make web`): the game with
# the web host as kalundo.js and kalundo.wasm, its data files packed into
# kalundo.data, and the page index.html beside them; and the same game as one
# file, kalundo.html, that also opens straight from the disk. Included from
# CMakeLists.txt, which stops after it.

file(GLOB KALUNDO_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(KALUNDO_WEB_LINK_OPTIONS
  # Waits and the wait for a click hand the thread back to the browser.
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=[JsSleepUntilInput,JsSleepUntilPainted]"
  # The page starts the game when the player clicks its cover.
  -sINVOKE_RUN=0
  "-sEXPORTED_RUNTIME_METHODS=[callMain]"
  -sENVIRONMENT=web
  # A small allocator: the game allocates only a row buffer per picture.
  -sMALLOC=emmalloc)

# The web host, compiled once for both programs below.
file(GLOB KALUNDO_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/hosts/web/*.cpp)
add_library(kalundo_web OBJECT ${KALUNDO_WEB_SOURCES})
target_include_directories(kalundo_web PRIVATE ${CMAKE_SOURCE_DIR})

# The page's four files (and its icon). The data files are read from the current directory
# of the run, where kalundo.data unpacks them.
add_executable(kalundo-web $<TARGET_OBJECTS:kalundo_web>)
target_link_libraries(kalundo-web PRIVATE kalundo_core)
set_target_properties(kalundo-web PROPERTIES OUTPUT_NAME kalundo SUFFIX .js)
set_property(TARGET kalundo-web APPEND PROPERTY LINK_DEPENDS ${KALUNDO_DATA_FILES})
target_link_options(kalundo-web PRIVATE ${KALUNDO_WEB_LINK_OPTIONS} --preload-file ${CMAKE_SOURCE_DIR}/data@/)
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/icons/kalundo-32.png ${CMAKE_BINARY_DIR}/kalundo-32.png COPYONLY)

# One file: the program with its WebAssembly and its data files inside,
# written into the page in place of the script it loads.
add_executable(kalundo-single $<TARGET_OBJECTS:kalundo_web>)
target_link_libraries(kalundo-single PRIVATE kalundo_core)
set_property(TARGET kalundo-single APPEND PROPERTY LINK_DEPENDS ${KALUNDO_DATA_FILES})
target_link_options(kalundo-single PRIVATE ${KALUNDO_WEB_LINK_OPTIONS} -sSINGLE_FILE=1
  --embed-file ${CMAKE_SOURCE_DIR}/data@/)
add_custom_command(TARGET kalundo-single POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_SOURCE_DIR}/web/index.html -DSCRIPT=$<TARGET_FILE:kalundo-single>
    -DOUT=${CMAKE_BINARY_DIR}/kalundo.html -P ${CMAKE_SOURCE_DIR}/web/one_file.cmake
  COMMENT "Writing the one-file page kalundo.html"
  VERBATIM)
set_property(TARGET kalundo-single APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
