# cut_catalogue(PO TEMPLATE MO): compiles the translations of PO that
# TEMPLATE's messages need into the catalogue MO, for the page's two tables
# (po/page_strings.cmake, po/panel_catalogues.cmake). msgmerge cuts PO down
# to TEMPLATE without guessing at near matches, and msgfmt leaves out
# untranslated and fuzzy messages, which the page then says in English.
# MSGMERGE and MSGFMT are the tools' paths.
function(cut_catalogue po template mo)
  get_filename_component(name ${po} NAME)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --output-file=${mo}.po ${po} ${template}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgmerge failed on po/${name}")
  endif()
  execute_process(COMMAND ${MSGFMT} --no-hash --output-file=${mo} ${mo}.po RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgfmt failed on po/${name}")
  endif()
endfunction()
