# The tests of Kalundo's languages: every message of the sources translated
# in every catalogue. Included from CMakeLists.txt after po/po.cmake.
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
