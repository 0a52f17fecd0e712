# Reads NEWS.md, the one account of the releases: each "## VERSION (YYYY-MM-DD)"
# heading and its items ("- " starts one, indented lines go on with it). The
# top entry's version must be the project's. Sets, for packaging.cmake:
#   KALUNDO_RELEASE_DATE       the top entry's date, YYYY-MM-DD
#   KALUNDO_METAINFO_RELEASES  the AppStream <release> elements, newest first
#   KALUNDO_CHANGELOG          the Debian changelog, one entry per release,
#                              signed by KALUNDO_MAINTAINER
# Included from packaging/packaging.cmake.
set(news ${PROJECT_SOURCE_DIR}/NEWS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
file(STRINGS ${news} news_lines ENCODING UTF-8)

# The releases as parallel lists; an item's lines are kept joined by "\n".
set(versions)
set(dates)
set(count 0)
set(item "")
macro(kalundo_end_item)
  if(NOT item STREQUAL "")
    # A ";" would split the list: it is kept as a stand-in until written out.
    string(REPLACE ";" "<semicolon>" item "${item}")
    list(APPEND items_${count} "${item}")
    set(item "")
  endif()
endmacro()
foreach(line IN LISTS news_lines)
  if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    kalundo_end_item()
    math(EXPR count "${count} + 1")
    list(APPEND versions ${CMAKE_MATCH_1})
    list(APPEND dates "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
    set(items_${count})
  elseif(line MATCHES "^## ")
    message(FATAL_ERROR "NEWS.md: a release heading is \"## VERSION (YYYY-MM-DD)\", not \"${line}\"")
  elseif(count GREATER 0 AND line MATCHES "^- (.*)$")
    kalundo_end_item()
    set(item "${CMAKE_MATCH_1}")
  elseif(count GREATER 0 AND line MATCHES "^  +(.*)$" AND NOT item STREQUAL "")
    string(APPEND item "\n${CMAKE_MATCH_1}")
  else()
    kalundo_end_item()
  endif()
endforeach()
kalundo_end_item()
if(count EQUAL 0)
  message(FATAL_ERROR "NEWS.md holds no release")
endif()
list(GET versions 0 top_version)
if(NOT top_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS.md's top entry is ${top_version}, the project is ${PROJECT_VERSION}: "
    "add the release's entry to NEWS.md (or set the version in CMakeLists.txt)")
endif()
list(GET dates 0 KALUNDO_RELEASE_DATE)

# A date's day of the week, 0 for Sunday (Sakamoto's rule).
function(kalundo_weekday date out)
  string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" ignored "${date}")
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${m} - 1")
  list(GET offsets ${index} offset)
  if(m LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR day "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
  set(${out} ${day} PARENT_SCOPE)
endfunction()

set(day_names Sun Mon Tue Wed Thu Fri Sat)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(KALUNDO_METAINFO_RELEASES "")
set(KALUNDO_CHANGELOG "")
foreach(number RANGE 1 ${count})
  math(EXPR index "${number} - 1")
  list(GET versions ${index} version)
  list(GET dates ${index} date)
  set(xml_items "")
  set(changes "")
  foreach(text IN LISTS items_${number})
    # Markdown's code quotes are for the eye only.
    string(REPLACE "`" "" text "${text}")
    string(REPLACE "<semicolon>" ";" text "${text}")
    string(REPLACE "\n" "\n    " changes_text "${text}")
    string(APPEND changes "  * ${changes_text}\n")
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\n" " " text "${text}")
    string(APPEND xml_items "          <li>${text}</li>\n")
  endforeach()
  string(APPEND KALUNDO_METAINFO_RELEASES
    "    <release version=\"${version}\" date=\"${date}\">\n"
    "      <description>\n        <ul>\n${xml_items}        </ul>\n      </description>\n"
    "    </release>\n")
  kalundo_weekday(${date} weekday)
  list(GET day_names ${weekday} day_name)
  string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-([0-9]+)$" ignored "${date}")
  math(EXPR month "${CMAKE_MATCH_2} - 1")
  list(GET month_names ${month} month_name)
  string(APPEND KALUNDO_CHANGELOG
    "kalundo (${version}) unstable; urgency=medium\n\n${changes}\n"
    " -- ${KALUNDO_MAINTAINER}  ${day_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000\n")
  if(number LESS count)
    string(APPEND KALUNDO_CHANGELOG "\n")
  endif()
endforeach()
# The metainfo's template takes the elements without their last line end.
string(REGEX REPLACE "\n$" "" KALUNDO_METAINFO_RELEASES "${KALUNDO_METAINFO_RELEASES}")
