# Writes OUT, the page's table of strings in every language of LANGUAGES
# (tools/mo_table.cpp: var KalundoStrings = {...};), for the T("...")
# messages of the page's scripts PAGE_SOURCES: gathered by xgettext
# (po/pot.cmake), each po/LL.po cut down to them by msgmerge and compiled by
# msgfmt, which leaves out untranslated and fuzzy messages (the page says
# those in English). Run by web/web.cmake as
#   cmake -DXGETTEXT=... -DMSGMERGE=... -DMSGFMT=... -DMO_TABLE=... -DSOURCE_DIR=... -DWORK=...
#         "-DPAGE_SOURCES=web/index.html" "-DLANGUAGES=es" -DOUT=page_strings.js -P po/page_strings.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cut_catalogue.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${XGETTEXT} -DSOURCE_DIR=${SOURCE_DIR} -DWORK=${WORK}/scripts
    -DOUT=${WORK}/page.pot -DVERSION=0 -DBUGS_ADDRESS=page "-DPAGE_SOURCES=${PAGE_SOURCES}"
    -P ${CMAKE_CURRENT_LIST_DIR}/pot.cmake
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the page's messages could not be gathered")
endif()
set(catalogues)
foreach(language IN LISTS LANGUAGES)
  cut_catalogue(${SOURCE_DIR}/po/${language}.po ${WORK}/page.pot ${WORK}/${language}.mo)
  list(APPEND catalogues ${language}=${WORK}/${language}.mo)
endforeach()
execute_process(COMMAND ${MO_TABLE} ${OUT} ${catalogues} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mo_table failed")
endif()
