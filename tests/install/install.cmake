# The tests of the installed game: the program, its data and its desktop
# files as `cmake --install` puts them, and the validators of those files.
# Included from CMakeLists.txt after the window tests and the install rules.
if(EMSCRIPTEN)
  return()
endif()

set(KALUNDO_INSTALL_TESTS ${PROJECT_SOURCE_DIR}/tests/install)
foreach(check
    "desktop|desktop|${PROJECT_BINARY_DIR}/packaging/kalundo.desktop"
    "metainfo|metainfo|${PROJECT_BINARY_DIR}/packaging/kalundo.metainfo.xml"
    "manpage|manpage|${PROJECT_BINARY_DIR}/packaging/kalundo.6"
    "lists-manpage|manpage|${PROJECT_BINARY_DIR}/packaging/kalundo-lists.6"
    "manpage-es|manpage|${PROJECT_BINARY_DIR}/packaging/es/kalundo.6"
    "lists-manpage-es|manpage|${PROJECT_BINARY_DIR}/packaging/es/kalundo-lists.6")
  string(REPLACE "|" ";" fields "${check}")
  list(GET fields 0 name)
  list(GET fields 1 kind)
  list(GET fields 2 file)
  add_test(NAME install.validate-${name} COMMAND bash ${KALUNDO_INSTALL_TESTS}/validate.sh ${kind} ${file})
  set_tests_properties(install.validate-${name} PROPERTIES TIMEOUT 30 SKIP_RETURN_CODE 77)
endforeach()

# The release the installed programs and files tell, with no display.
add_test(NAME install.release COMMAND bash ${KALUNDO_INSTALL_TESTS}/release.sh)
set_tests_properties(install.release PROPERTIES TIMEOUT 90
  ENVIRONMENT "WORK=${PROJECT_BINARY_DIR}/test-fixtures/install-release;KALUNDO_BUILD=${PROJECT_BINARY_DIR};KALUNDO_SOURCE=${PROJECT_SOURCE_DIR};CMAKE=${CMAKE_COMMAND}")

# A packager's folders (GNUInstallDirs), in a build of its own as a subproject, without libpng.
add_test(NAME install.gnu-dirs COMMAND bash ${KALUNDO_INSTALL_TESTS}/gnu_dirs.sh)
set_tests_properties(install.gnu-dirs PROPERTIES TIMEOUT 240
  ENVIRONMENT "WORK=${PROJECT_BINARY_DIR}/test-fixtures/install-gnu-dirs;KALUNDO_SOURCE=${PROJECT_SOURCE_DIR};CMAKE=${CMAKE_COMMAND};JOBS=4")

# SOURCE_DATE_EPOCH for sources in and out of git.
add_test(NAME dist.source-date COMMAND bash ${PROJECT_SOURCE_DIR}/tests/dist/source_date.sh
  ${PROJECT_SOURCE_DIR}/tools/source_date.sh ${PROJECT_BINARY_DIR}/test-fixtures/dist-source-date)
set_tests_properties(dist.source-date PROPERTIES TIMEOUT 60)
# The changelog and the AppStream releases made from a NEWS.md, and the NEWS.md that stops the configure step.
add_test(NAME dist.news COMMAND bash ${PROJECT_SOURCE_DIR}/tests/dist/news.sh
  ${PROJECT_SOURCE_DIR}/packaging/news.cmake ${PROJECT_BINARY_DIR}/test-fixtures/dist-news)
set_tests_properties(dist.news PROPERTIES TIMEOUT 60 ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")
# No placeholder that looks real in the project's files.
add_test(NAME dist.placeholders COMMAND bash ${PROJECT_SOURCE_DIR}/tests/dist/placeholders.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(dist.placeholders PROPERTIES TIMEOUT 30)
# What the Makefile counts as installed, for each of dpkg's states.
add_test(NAME dist.missing-packages COMMAND bash ${PROJECT_SOURCE_DIR}/tests/dist/missing_packages.sh
  ${PROJECT_SOURCE_DIR}/tools/missing_packages.sh ${PROJECT_BINARY_DIR}/test-fixtures/dist-missing-packages)
set_tests_properties(dist.missing-packages PROPERTIES TIMEOUT 30)

# The installed program in a window, started from an empty folder and from a
# folder with word lists of its own.
if(X11_FOUND)
  add_test(NAME install.game COMMAND bash ${KALUNDO_INSTALL_TESTS}/installed_game.sh)
  set_tests_properties(install.game PROPERTIES
    ENVIRONMENT "${KALUNDO_WINDOW_ENV};WORK=${KALUNDO_WORK}/install-game;KALUNDO_BUILD=${PROJECT_BINARY_DIR};CMAKE=${CMAKE_COMMAND}"
    LABELS window TIMEOUT 90 SKIP_RETURN_CODE 77)
endif()

# A player's own install under ~/.local, and under a prefix the menu entry
# must quote and escape.
foreach(install "local|/home/player/.local" "quoted|/home/Ana María/.lo$cal%")
  string(REPLACE "|" ";" fields "${install}")
  list(GET fields 0 name)
  list(GET fields 1 prefix)
  add_test(NAME install.prefix-${name} COMMAND bash ${KALUNDO_INSTALL_TESTS}/local_prefix.sh ${prefix})
  set_tests_properties(install.prefix-${name} PROPERTIES TIMEOUT 90
    ENVIRONMENT "WORK=${PROJECT_BINARY_DIR}/test-fixtures/install-prefix-${name};KALUNDO_BUILD=${PROJECT_BINARY_DIR};CMAKE=${CMAKE_COMMAND}")
endforeach()

# The manual pages in Spanish and in English, installed and shown by man -L.
add_test(NAME install.man-languages COMMAND bash ${KALUNDO_INSTALL_TESTS}/man_es.sh)
set_tests_properties(install.man-languages PROPERTIES TIMEOUT 90 SKIP_RETURN_CODE 77
  ENVIRONMENT "WORK=${PROJECT_BINARY_DIR}/test-fixtures/install-man-languages;KALUNDO_BUILD=${PROJECT_BINARY_DIR};CMAKE=${CMAKE_COMMAND}")
