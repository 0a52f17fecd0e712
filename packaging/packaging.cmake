# Installing Kalundo as a desktop game, and its Debian package. Included at
# the end of CMakeLists.txt.
#
#   cmake --install build --prefix ~/.local (DESTDIR=/some/root works as well)
#   make deb                                (kalundo_<version>_<arch>.deb, checked by lintian)
#
# Under the prefix:
#   bin/kalundo, or games/kalundo under /usr       the game (KALUNDO_INSTALL_GAMESDIR)
#   bin/kalundo-lists, or games/kalundo-lists     checks word lists, makes them from a teacher's words
#   share/games/kalundo/                           word lists, ALPHA.TXT, the five pictures
#   share/applications/kalundo.desktop             the menu entry
#   share/icons/hicolor/NxN/apps/kalundo.png       the icon
#   share/metainfo/kalundo.metainfo.xml            the software centre's description
#   share/man/man6/kalundo.6.gz                    the manual pages of the game
#   share/man/man6/kalundo-lists.6.gz              and of kalundo-lists
#   share/man/es/man6/kalundo.6.gz, kalundo-lists.6.gz   the same pages in Spanish
#   share/doc/kalundo/copyright                    the licence (CMAKE_INSTALL_DOCDIR)
# with bin, share, share/doc/kalundo and share/man as GNUInstallDirs has them
# (CMAKE_INSTALL_BINDIR, _DATADIR, _DOCDIR, _MANDIR), and in the Debian
# package only (the install component `debian`):
#   share/doc/kalundo/changelog.gz                 the Debian changelog
#   share/lintian/overrides/kalundo                lintian's override

include(GNUInstallDirs)
# The documentation folder is named by the package, in small letters, as
# Debian wants it, unless it was set.
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kalundo)
endif()
# Debian's games layout puts the programs in /usr/games, on the PATH of every
# Debian shell and desktop; under any other prefix (/usr/local, ~/.local, /opt/...)
# that folder is on no one's PATH, so they go to CMAKE_INSTALL_BINDIR. The
# choice is made from the prefix the build is configured with.
set(KALUNDO_INSTALL_GAMESDIR "" CACHE STRING
  "Folder of the game's programs, relative to the install prefix (empty: games under /usr, CMAKE_INSTALL_BINDIR elsewhere)")
if(KALUNDO_INSTALL_GAMESDIR)
  set(KALUNDO_PROGRAM_DIR ${KALUNDO_INSTALL_GAMESDIR})
elseif(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(KALUNDO_PROGRAM_DIR games)
else()
  set(KALUNDO_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
endif()
set(KALUNDO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/kalundo CACHE STRING
  "Folder of the game's data files, relative to the install prefix")
# Who and where: both unknown until set. Without a home page the metadata
# names none (no url, no screenshot, whose picture would be on it) and the
# package has no Homepage field. The maintainer signs the package and its
# changelog, whose fields must hold an address: with none known, the default's
# is under .invalid, the top-level domain reserved for names that never exist
# (RFC 2606), so that it reads as no address and reaches no one. A packager
# sets their own.
set(KALUNDO_HOMEPAGE "" CACHE STRING
  "The project's home page (https://...), for the AppStream metadata and the package; empty: none")
set(KALUNDO_MAINTAINER "The Kalundo developers <nobody@address.invalid>" CACHE STRING
  "Who maintains the package, \"Name <address>\", for the package and its changelog")
string(REGEX REPLACE "/+$" "" KALUNDO_HOMEPAGE_URL "${KALUNDO_HOMEPAGE}")
if(KALUNDO_HOMEPAGE_URL)
  set(KALUNDO_METAINFO_HOMEPAGE "  <url type=\"homepage\">${KALUNDO_HOMEPAGE_URL}</url>
  <screenshots>
    <screenshot type=\"default\">
      <caption>The board in mid-game</caption>
      <image type=\"source\" width=\"640\" height=\"480\">${KALUNDO_HOMEPAGE_URL}/docs/board.png</image>
    </screenshot>
  </screenshots>")
else()
  set(KALUNDO_METAINFO_HOMEPAGE "  <!-- No home page yet (KALUNDO_HOMEPAGE): no url and no screenshot. -->")
endif()
# The release's date and items, and the changelog, from NEWS.md.
include(packaging/news.cmake)

# The game finds its installed data from its own folder, so an installed tree
# works under any prefix, under DESTDIR and when moved as a whole.
file(RELATIVE_PATH KALUNDO_DATA_FROM_PROGRAM /${KALUNDO_PROGRAM_DIR} /${KALUNDO_INSTALL_DATADIR})
# The programs find their translations (share/locale) the same way.
file(RELATIVE_PATH KALUNDO_LOCALE_FROM_PROGRAM /${KALUNDO_PROGRAM_DIR} /${CMAKE_INSTALL_LOCALEDIR})
if(TARGET kalundo_sdl)
  target_compile_definitions(kalundo_sdl PRIVATE KALUNDO_DATA_FROM_PROGRAM="${KALUNDO_DATA_FROM_PROGRAM}"
    KALUNDO_LOCALE_FROM_PROGRAM="${KALUNDO_LOCALE_FROM_PROGRAM}")
endif()
if(TARGET kalundo-lists)
  target_compile_definitions(kalundo-lists PRIVATE KALUNDO_DATA_FROM_PROGRAM="${KALUNDO_DATA_FROM_PROGRAM}"
    KALUNDO_LOCALE_FROM_PROGRAM="${KALUNDO_LOCALE_FROM_PROGRAM}")
endif()

# The manual page, the changelog and the metadata carry the version; the
# first two are compressed as Debian wants them.
set(KALUNDO_PACKAGING ${PROJECT_BINARY_DIR}/packaging)
configure_file(packaging/kalundo.6 ${KALUNDO_PACKAGING}/kalundo.6 @ONLY)
configure_file(packaging/kalundo-lists.6 ${KALUNDO_PACKAGING}/kalundo-lists.6 @ONLY)
# The same pages in Spanish (packaging/es/), for `man -L es` and a Spanish desktop.
set(KALUNDO_MAN_LANGUAGES es)
set(KALUNDO_MAN_PAGES kalundo.6 kalundo-lists.6)
foreach(language IN LISTS KALUNDO_MAN_LANGUAGES)
  foreach(page IN LISTS KALUNDO_MAN_PAGES)
    configure_file(packaging/${language}/${page} ${KALUNDO_PACKAGING}/${language}/${page} @ONLY)
    list(APPEND KALUNDO_TRANSLATED_PAGES ${language}/${page})
  endforeach()
endforeach()
file(CONFIGURE OUTPUT ${KALUNDO_PACKAGING}/changelog CONTENT "${KALUNDO_CHANGELOG}")
# The menu entry with the translations of its comment, kind and keywords
# from po/LL.po merged in (msgfmt --desktop).
set(KALUNDO_MENU_ENTRY ${KALUNDO_PACKAGING}/kalundo.desktop)
file(GLOB KALUNDO_CATALOGUE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
add_custom_command(OUTPUT ${KALUNDO_MENU_ENTRY}
  COMMAND ${KALUNDO_MSGFMT} --desktop --template=${PROJECT_SOURCE_DIR}/packaging/kalundo.desktop
    -d ${PROJECT_SOURCE_DIR}/po --output-file=${KALUNDO_MENU_ENTRY}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/kalundo.desktop ${PROJECT_SOURCE_DIR}/po/LINGUAS ${KALUNDO_CATALOGUE_SOURCES}
  COMMENT "Writing the menu entry with its translations"
  VERBATIM)
# The software centre's description likewise (msgfmt --xml, with the
# AppStream rules gettext carries), from the template with its version.
configure_file(packaging/kalundo.metainfo.xml.in ${KALUNDO_PACKAGING}/kalundo.metainfo.xml.in @ONLY)
add_custom_command(OUTPUT ${KALUNDO_PACKAGING}/kalundo.metainfo.xml
  COMMAND ${KALUNDO_MSGFMT} --xml --template=${KALUNDO_PACKAGING}/kalundo.metainfo.xml.in
    -d ${PROJECT_SOURCE_DIR}/po --output-file=${KALUNDO_PACKAGING}/kalundo.metainfo.xml
  DEPENDS ${KALUNDO_PACKAGING}/kalundo.metainfo.xml.in ${PROJECT_SOURCE_DIR}/po/LINGUAS ${KALUNDO_CATALOGUE_SOURCES}
  COMMENT "Writing the software centre's description with its translations"
  VERBATIM)
foreach(doc kalundo.6 kalundo-lists.6 changelog ${KALUNDO_TRANSLATED_PAGES})
  add_custom_command(
    OUTPUT ${KALUNDO_PACKAGING}/${doc}.gz
    COMMAND gzip -9nc ${KALUNDO_PACKAGING}/${doc} > ${KALUNDO_PACKAGING}/${doc}.gz
    DEPENDS ${KALUNDO_PACKAGING}/${doc}
    COMMENT "Compressing ${doc}")
endforeach()
list(TRANSFORM KALUNDO_TRANSLATED_PAGES APPEND .gz OUTPUT_VARIABLE KALUNDO_TRANSLATED_GZ)
list(TRANSFORM KALUNDO_TRANSLATED_GZ PREPEND ${KALUNDO_PACKAGING}/)
add_custom_target(kalundo-docs ALL DEPENDS ${KALUNDO_PACKAGING}/kalundo.6.gz ${KALUNDO_PACKAGING}/kalundo-lists.6.gz
  ${KALUNDO_PACKAGING}/changelog.gz ${KALUNDO_TRANSLATED_GZ} ${KALUNDO_MENU_ENTRY}
  ${KALUNDO_PACKAGING}/kalundo.metainfo.xml)

if(TARGET kalundo)
  install(TARGETS kalundo RUNTIME DESTINATION ${KALUNDO_PROGRAM_DIR})
endif()
if(TARGET kalundo-lists)
  install(TARGETS kalundo-lists RUNTIME DESTINATION ${KALUNDO_PROGRAM_DIR})
endif()
install(FILES ${KALUNDO_DATA_PATHS} DESTINATION ${KALUNDO_INSTALL_DATADIR})
# The menu entry, written at install time for the prefix installed to.
install(CODE "set(KALUNDO_MENU_ENTRY \"${KALUNDO_MENU_ENTRY}\")
  set(KALUNDO_MENU_ENTRY_DIR \"${KALUNDO_PACKAGING}/menu-entries\")
  set(KALUNDO_PROGRAM_DIR \"${KALUNDO_PROGRAM_DIR}\")
  set(KALUNDO_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(SCRIPT packaging/menu_entry.cmake)
foreach(size 16 32 48 64 128 256)
  install(FILES packaging/icons/kalundo-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME kalundo.png)
endforeach()
install(FILES ${KALUNDO_PACKAGING}/kalundo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KALUNDO_PACKAGING}/kalundo.6.gz ${KALUNDO_PACKAGING}/kalundo-lists.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(language IN LISTS KALUNDO_MAN_LANGUAGES)
  foreach(page IN LISTS KALUNDO_MAN_PAGES)
    install(FILES ${KALUNDO_PACKAGING}/${language}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
  endforeach()
endforeach()
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What only the Debian package holds: a plain `cmake --install` leaves it out,
# CPack installs it (CPACK_INSTALL_CMAKE_PROJECTS below).
install(FILES ${KALUNDO_PACKAGING}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT debian EXCLUDE_FROM_ALL)
# The word lists are the game's data, not documentation, whatever their name.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kalundo
  COMPONENT debian EXCLUDE_FROM_ALL)

# The Debian package, built by `make deb` from a build configured with
# CMAKE_INSTALL_PREFIX=/usr and Debian's compiler flags.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalundo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KALUNDO_MAINTAINER})
if(KALUNDO_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KALUNDO_HOMEPAGE_URL})
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hangman word game played with the mouse")
# Lines of at most 80 characters, as Debian wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Kalundo is a hangman game. A secret Spanish word is drawn at random from"
  "one of thirty word lists; its first letter is shown and the others are"
  "dashes. Click letters on the on-screen keyboard: a right letter is uncovered"
  "wherever it stands in the word, a wrong one adds a piece to the hanged"
  "figure, and the sixth wrong letter loses the game."
  "."
  "It is a faithful port of a DOS game: the same 640x480 board in 16 colours,"
  "the same glyph fonts and the same tunes. Started in a folder that holds"
  "word lists of its own, it plays with those."
  "."
  "kalundo-lists checks a folder of word lists as the game will read it, and"
  "makes the thirty lists from a plain file of a teacher's own words.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# After CPack's strip, the sections Debian's own strip also removes.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/strip_notes.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Everything a plain install gives, and the Debian files.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};Kalundo;ALL;/" "${PROJECT_BINARY_DIR};Kalundo;debian;/")
include(CPack)
