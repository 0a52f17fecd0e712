# Kalundo's messages in other languages: one catalogue per language, po/LL.po,
# for everything kalundo-lists and the page say. The English sentence is the
# message's id, written once in the source (Tr("...") in C++, T("...") in the
# page's scripts); its translation is written once, in po/LL.po. From the
# catalogues the build makes
#   locale/LL/LC_MESSAGES/kalundo.mo   for kalundo-lists (gettext), installed
#                                      to share/locale/LL/LC_MESSAGES
#   po/kalundo.pot                     the template of every message in the
#                                      sources (target kalundo-pot)
#   packaging/kalundo.desktop,         the menu entry and the software centre's
#   packaging/kalundo.metainfo.xml     description with their translations
#                                      (packaging/packaging.cmake)
#   po/panel_catalogues.cpp            in the page's build: the panel's messages
#                                      compiled, built into the page's program
# and `make po` (target kalundo-po-update) brings po/LL.po up to date with the
# sources for a translator. Included from CMakeLists.txt.
set(KALUNDO_TEXT_DOMAIN kalundo)
# The languages, as po/LINGUAS lists them (msgfmt --desktop reads it too).
file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS KALUNDO_LANGUAGES REGEX "^[A-Za-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/LINGUAS)
target_compile_definitions(kalundo_i18n PRIVATE KALUNDO_TEXT_DOMAIN="${KALUNDO_TEXT_DOMAIN}")

find_program(KALUNDO_XGETTEXT xgettext)
find_program(KALUNDO_MSGFMT msgfmt)
find_program(KALUNDO_MSGMERGE msgmerge)
find_program(KALUNDO_MSGCMP msgcmp)

# The sources that hold messages, relative to the project's root.
file(GLOB KALUNDO_MESSAGE_SOURCES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/lists/*.cpp ${PROJECT_SOURCE_DIR}/lists/*.h ${PROJECT_SOURCE_DIR}/hosts/web/*.cpp
  ${PROJECT_SOURCE_DIR}/hosts/sdl/*.cpp ${PROJECT_SOURCE_DIR}/hosts/common/*.cpp)
file(GLOB KALUNDO_PAGE_MESSAGE_SOURCES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/web/*.js ${PROJECT_SOURCE_DIR}/web/*.html ${PROJECT_SOURCE_DIR}/hosts/web/*.js)
list(REMOVE_ITEM KALUNDO_PAGE_MESSAGE_SOURCES web/service-worker.js)
# The menu entry's name for the kind of game, its comment and its keywords,
# and the software centre's description.
set(KALUNDO_DESKTOP_MESSAGE_SOURCES packaging/kalundo.desktop)
set(KALUNDO_METAINFO_MESSAGE_SOURCES packaging/kalundo.metainfo.xml.in)
list(TRANSFORM KALUNDO_MESSAGE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE message_paths)
list(TRANSFORM KALUNDO_PAGE_MESSAGE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE page_message_paths)

set(KALUNDO_POT ${PROJECT_BINARY_DIR}/po/kalundo.pot)
if(KALUNDO_XGETTEXT)
  add_custom_command(OUTPUT ${KALUNDO_POT}
    COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${KALUNDO_XGETTEXT} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DWORK=${PROJECT_BINARY_DIR}/po/scripts -DOUT=${KALUNDO_POT} -DVERSION=${PROJECT_VERSION}
      "-DBUGS_ADDRESS=The Kalundo developers"
      "-DCXX_SOURCES=${KALUNDO_MESSAGE_SOURCES}" "-DPAGE_SOURCES=${KALUNDO_PAGE_MESSAGE_SOURCES}"
      "-DDESKTOP_SOURCES=${KALUNDO_DESKTOP_MESSAGE_SOURCES}" "-DMETAINFO_SOURCES=${KALUNDO_METAINFO_MESSAGE_SOURCES}"
      -P ${PROJECT_SOURCE_DIR}/po/pot.cmake
    DEPENDS ${message_paths} ${page_message_paths} ${PROJECT_SOURCE_DIR}/${KALUNDO_DESKTOP_MESSAGE_SOURCES}
      ${PROJECT_SOURCE_DIR}/${KALUNDO_METAINFO_MESSAGE_SOURCES}
      ${PROJECT_SOURCE_DIR}/po/pot.cmake
    COMMENT "Gathering the messages of the sources into po/kalundo.pot"
    VERBATIM)
  # Built with the tests, which check it against the catalogues.
  if(BUILD_TESTING AND NOT EMSCRIPTEN)
    add_custom_target(kalundo-pot ALL DEPENDS ${KALUNDO_POT})
  else()
    add_custom_target(kalundo-pot DEPENDS ${KALUNDO_POT})
  endif()
  if(KALUNDO_MSGMERGE)
    set(update_commands)
    foreach(language IN LISTS KALUNDO_LANGUAGES)
      list(APPEND update_commands COMMAND ${KALUNDO_MSGMERGE} --quiet --update --backup=none --add-location=file
        ${PROJECT_SOURCE_DIR}/po/${language}.po ${KALUNDO_POT})
    endforeach()
    add_custom_target(kalundo-po-update ${update_commands} DEPENDS ${KALUNDO_POT}
      COMMENT "Bringing po/*.po up to date with the messages of the sources" VERBATIM)
  endif()
endif()

# The page's program carries the catalogues of the panel's messages (the
# C++ ones of lists/ and hosts/web/ but kalundo-lists' main), compiled, for
# KalundoSetLanguage.
if(EMSCRIPTEN)
  if(NOT KALUNDO_XGETTEXT OR NOT KALUNDO_MSGMERGE OR NOT KALUNDO_MSGFMT)
    message(FATAL_ERROR "the page's translations need gettext (apt-get install gettext)")
  endif()
  set(panel_pot ${PROJECT_BINARY_DIR}/po/panel.pot)
  set(panel_catalogues ${PROJECT_BINARY_DIR}/po/panel_catalogues.cpp)
  # kalundo-lists' own command line (its help, its summaries) is not the panel's.
  set(panel_sources ${KALUNDO_MESSAGE_SOURCES})
  list(REMOVE_ITEM panel_sources lists/main.cpp)
  set(panel_po)
  foreach(language IN LISTS KALUNDO_LANGUAGES)
    list(APPEND panel_po ${PROJECT_SOURCE_DIR}/po/${language}.po)
  endforeach()
  add_custom_command(OUTPUT ${panel_catalogues}
    COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${KALUNDO_XGETTEXT} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DWORK=${PROJECT_BINARY_DIR}/po/panel -DOUT=${panel_pot} -DVERSION=${PROJECT_VERSION}
      "-DBUGS_ADDRESS=The Kalundo developers"
      "-DCXX_SOURCES=${panel_sources}" -P ${PROJECT_SOURCE_DIR}/po/pot.cmake
    COMMAND ${CMAKE_COMMAND} -DMSGMERGE=${KALUNDO_MSGMERGE} -DMSGFMT=${KALUNDO_MSGFMT} -DTEMPLATE=${panel_pot}
      -DPO_DIR=${PROJECT_SOURCE_DIR}/po -DWORK=${PROJECT_BINARY_DIR}/po/panel "-DLANGUAGES=${KALUNDO_LANGUAGES}"
      -DOUT=${panel_catalogues} -P ${PROJECT_SOURCE_DIR}/po/panel_catalogues.cmake
    DEPENDS ${message_paths} ${panel_po} ${PROJECT_SOURCE_DIR}/po/pot.cmake
      ${PROJECT_SOURCE_DIR}/po/panel_catalogues.cmake ${PROJECT_SOURCE_DIR}/po/cut_catalogue.cmake
    COMMENT "Building the panel's translations into the page's program"
    VERBATIM)
  target_sources(kalundo_i18n PRIVATE ${panel_catalogues})
  return()
endif()

# kalundo-lists' catalogues, built with every build and installed.
if(NOT KALUNDO_MSGFMT)
  message(FATAL_ERROR "msgfmt not found: kalundo-lists' translations need gettext (apt-get install gettext)")
endif()
set(KALUNDO_CATALOGUES)
foreach(language IN LISTS KALUNDO_LANGUAGES)
  set(mo ${PROJECT_BINARY_DIR}/locale/${language}/LC_MESSAGES/${KALUNDO_TEXT_DOMAIN}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/locale/${language}/LC_MESSAGES
    COMMAND ${KALUNDO_MSGFMT} --check --output-file=${mo} ${PROJECT_SOURCE_DIR}/po/${language}.po
    DEPENDS ${PROJECT_SOURCE_DIR}/po/${language}.po
    COMMENT "Compiling the ${language} messages of kalundo-lists"
    VERBATIM)
  list(APPEND KALUNDO_CATALOGUES ${mo})
endforeach()
add_custom_target(kalundo-catalogues ALL DEPENDS ${KALUNDO_CATALOGUES})
include(GNUInstallDirs)
foreach(language IN LISTS KALUNDO_LANGUAGES)
  install(FILES ${PROJECT_BINARY_DIR}/locale/${language}/LC_MESSAGES/${KALUNDO_TEXT_DOMAIN}.mo
    DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
