# The browser build, configured with emcmake (see `make web`): the game with
# the web backend as kalundo.js and kalundo.wasm, its data files packed into
# kalundo.data, and the page index.html beside them. Included from
# CMakeLists.txt, which stops after it.

add_executable(kalundo-web platform/backend_web.cpp platform/main_web.cpp)
target_include_directories(kalundo-web PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(kalundo-web PRIVATE kalundo_core)
set_target_properties(kalundo-web PROPERTIES OUTPUT_NAME kalundo SUFFIX .js)

file(GLOB KALUNDO_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET kalundo-web APPEND PROPERTY LINK_DEPENDS ${KALUNDO_DATA_FILES})
target_link_options(kalundo-web PRIVATE
  # Waits and the wait for a click hand the thread back to the browser.
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=[JsSleepUntilInput,JsSleepUntilPainted]"
  # The page starts the game when the player clicks its cover.
  -sINVOKE_RUN=0
  "-sEXPORTED_RUNTIME_METHODS=[callMain]"
  -sENVIRONMENT=web
  # A small allocator: the game allocates only a row buffer per picture.
  -sMALLOC=emmalloc
  # The data files, in the current directory of the run.
  --preload-file ${CMAKE_SOURCE_DIR}/data@/)

# The page itself.
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
