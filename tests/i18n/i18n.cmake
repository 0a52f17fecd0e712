# The tests of Kalundo's languages: every message of the sources translated
# in every catalogue, and kalundo-lists installed and speaking the reader's
# language. Included from CMakeLists.txt after the install rules.
if(EMSCRIPTEN)
  return()
endif()
set(KALUNDO_I18N_TESTS ${PROJECT_SOURCE_DIR}/tests/i18n)
if(TARGET kalundo-pot)
  set(catalogues)
  foreach(language IN LISTS KALUNDO_LANGUAGES)
    list(APPEND catalogues ${PROJECT_SOURCE_DIR}/po/${language}.po)
  endforeach()
  add_test(NAME i18n.catalogue COMMAND bash ${KALUNDO_I18N_TESTS}/catalogue.sh ${KALUNDO_POT} ${catalogues})
  set_tests_properties(i18n.catalogue PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
endif()

# kalundo-lists installed and run in Spanish (two character sets) and English.
add_test(NAME i18n.lists-language COMMAND bash ${KALUNDO_I18N_TESTS}/lists_language.sh)
set_tests_properties(i18n.lists-language PROPERTIES TIMEOUT 90 SKIP_RETURN_CODE 77
  ENVIRONMENT "WORK=${PROJECT_BINARY_DIR}/test-fixtures/i18n-lists-language;KALUNDO_BUILD=${PROJECT_BINARY_DIR};KALUNDO_DATA=${PROJECT_SOURCE_DIR}/data;CMAKE=${CMAKE_COMMAND}")

# The page's table of strings written from compiled catalogues.
add_test(NAME i18n.page-table COMMAND bash ${KALUNDO_I18N_TESTS}/mo_table.sh $<TARGET_FILE:mo_table>)
set_tests_properties(i18n.page-table PROPERTIES TIMEOUT 30
  ENVIRONMENT "WORK=${PROJECT_BINARY_DIR}/test-fixtures/i18n-page-table")
