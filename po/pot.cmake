# Writes the template of every message Kalundo says, OUT (kalundo.pot), from
# the sources: Tr("...") in the C++ of kalundo-lists and the page's panel,
# T("...") in the page's JavaScript (its .js files, and the <script> blocks of
# its .html files, which xgettext cannot read as HTML), the menu entry's
# texts and the software centre's description. Run by po/po.cmake:
#   cmake -DXGETTEXT=... -DSOURCE_DIR=... -DWORK=... -DOUT=... -DVERSION=... -DBUGS_ADDRESS=...
#         "-DCXX_SOURCES=a.cpp;b.cpp" "-DPAGE_SOURCES=web/x.js;web/index.html" \
#         -DDESKTOP_SOURCES=packaging/kalundo.desktop -DMETAINFO_SOURCES=packaging/x.metainfo.xml.in \
#         -P po/pot.cmake
# Sources are named relative to SOURCE_DIR, as the template's references name them.
file(REMOVE ${OUT})
file(MAKE_DIRECTORY ${WORK})
set(common --from-code=UTF-8 --add-location=file --package-name=Kalundo --package-version=${VERSION}
  "--msgid-bugs-address=${BUGS_ADDRESS}" --output=${OUT})
# Runs xgettext with ARGN in FOLDER, adding to the template once it exists
# (xgettext writes no file when it finds no message); WHAT names the sources
# in the error.
function(Gather what folder)
  set(join)
  if(EXISTS ${OUT})
    set(join --join-existing)
  endif()
  execute_process(COMMAND ${XGETTEXT} ${common} ${join} ${ARGN} WORKING_DIRECTORY ${folder} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "xgettext failed on ${what}")
  endif()
endfunction()
if(CXX_SOURCES)
  # Every message is a whole sentence (TrPlural: its two English forms); one
  # with printf directives is checked as a C format against its translation.
  Gather("the C++ sources" ${SOURCE_DIR} --language=C++ --keyword= --keyword=Tr --keyword=TrPlural:1,2 ${CXX_SOURCES})
endif()
# The page's scripts: an .html file is copied with everything outside its
# <script> blocks blanked, line for line, under the same name in WORK.
set(scripts)
foreach(source IN LISTS PAGE_SOURCES)
  if(source MATCHES "\\.html$")
    file(READ ${SOURCE_DIR}/${source} page)
    set(kept "")
    while(page MATCHES "<script[^>]*>")
      string(FIND "${page}" "${CMAKE_MATCH_0}" start)
      string(LENGTH "${CMAKE_MATCH_0}" tag)
      math(EXPR after "${start} + ${tag}")
      string(SUBSTRING "${page}" 0 ${after} before)
      string(REGEX REPLACE "[^\n]" "" before "${before}")
      string(APPEND kept "${before}")
      string(SUBSTRING "${page}" ${after} -1 page)
      string(FIND "${page}" "</script>" end)
      if(end LESS 0)
        set(end 0)
      endif()
      string(SUBSTRING "${page}" 0 ${end} script)
      string(APPEND kept "${script}")
      string(SUBSTRING "${page}" ${end} -1 page)
    endwhile()
    get_filename_component(folder ${WORK}/${source} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(WRITE ${WORK}/${source} "${kept}")
  else()
    configure_file(${SOURCE_DIR}/${source} ${WORK}/${source} COPYONLY)
  endif()
  list(APPEND scripts ${source})
endforeach()
if(scripts)
  Gather("the page's scripts" ${WORK} --language=JavaScript --keyword= --keyword=T ${scripts})
endif()
# The menu entry: its GenericName, Comment and Keywords (its Name is the
# game's and stays).
if(DESKTOP_SOURCES)
  Gather("the menu entry" ${SOURCE_DIR} --language=Desktop --keyword= --keyword=GenericName --keyword=Comment
    --keyword=Keywords ${DESKTOP_SOURCES})
endif()
# The software centre's description, by the AppStream rules gettext carries.
if(METAINFO_SOURCES)
  Gather("the software centre's description" ${SOURCE_DIR} ${METAINFO_SOURCES})
endif()
# xgettext writes nothing when no source holds a message; the template is
# then its header alone.
if(NOT EXISTS ${OUT})
  file(WRITE ${OUT} "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n")
endif()
