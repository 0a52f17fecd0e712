# Packs the game's data files for the page: the shipped files of DATA (the
# word lists, ALPHA.TXT, the pictures, as its data_files.cmake names them) one
# after the other into DATA_OUT (kalundo.data), and their table, each file's name and byte range in it,
# into TABLE_OUT, a script the program carries (its --pre-js). Run by the
# build as
#   cmake -DDATA=data -DDATA_OUT=build-web/kalundo.data -DTABLE_OUT=build-web/kalundo_files.js -P web/pack_data.cmake
include(${DATA}/data_files.cmake)
set(names ${KALUNDO_DATA_FILES})
list(SORT names)
set(paths "")
set(entries "")
set(at 0)
foreach(name IN LISTS names)
  if(NOT name MATCHES "^[A-Za-z0-9._-]+$")
    message(FATAL_ERROR "${DATA}/${name}: a data file's name is letters, digits, '.', '_' and '-'")
  endif()
  file(SIZE ${DATA}/${name} size)
  math(EXPR end "${at} + ${size}")
  if(entries)
    string(APPEND entries ",")
  endif()
  string(APPEND entries "{\"filename\":\"/${name}\",\"start\":${at},\"end\":${end}}")
  list(APPEND paths ${DATA}/${name})
  set(at ${end})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${paths} OUTPUT_FILE ${DATA_OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write ${DATA_OUT}")
endif()
file(WRITE ${TABLE_OUT} "// The data files in kalundo.data, written by web/pack_data.cmake.\nvar KalundoFileTable = {\"files\":[${entries}],\"remote_package_size\":${at}};\n")
