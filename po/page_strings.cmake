# Writes OUT, the page's table of strings in every language of LANGUAGES
# (tools/mo_table.cpp: var KalundoStrings = {...};), for the T("...")
# messages of the page's scripts PAGE_SOURCES: gathered by xgettext
# (po/pot.cmake), each po/LL.po cut down to them by msgmerge and compiled by
# msgfmt, which leaves out untranslated and fuzzy messages (the page says
# those in English). Run by web/web.cmake as
#   cmake -DXGETTEXT=... -DMSGMERGE=... -DMSGFMT=... -DMO_TABLE=... -DSOURCE_DIR=... -DWORK=...
#         "-DPAGE_SOURCES=web/index.html" "-DLANGUAGES=es" -DOUT=page_strings.js -P po/page_strings.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${XGETTEXT} -DSOURCE_DIR=${SOURCE_DIR} -DWORK=${WORK}/scripts
    -DOUT=${WORK}/page.pot -DVERSION=0 -DBUGS_ADDRESS=page "-DPAGE_SOURCES=${PAGE_SOURCES}"
    -P ${CMAKE_CURRENT_LIST_DIR}/pot.cmake
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the page's messages could not be gathered")
endif()
set(catalogues)
foreach(language IN LISTS LANGUAGES)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --output-file=${WORK}/${language}.po
      ${SOURCE_DIR}/po/${language}.po ${WORK}/page.pot
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgmerge failed on po/${language}.po")
  endif()
  execute_process(COMMAND ${MSGFMT} --no-hash --output-file=${WORK}/${language}.mo ${WORK}/${language}.po
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgfmt failed on po/${language}.po")
  endif()
  list(APPEND catalogues ${language}=${WORK}/${language}.mo)
endforeach()
execute_process(COMMAND ${MO_TABLE} ${OUT} ${catalogues} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mo_table failed")
endif()
