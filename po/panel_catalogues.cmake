# Writes OUT, a C++ source holding the page's catalogues: for each language
# LL of LANGUAGES, po/LL.po cut down to the messages of TEMPLATE (the C++
# messages, those the page's panel says) and compiled by msgfmt, as bytes.
# The page's program reads them in place (lists/catalogue.cpp). Run by
# po/po.cmake as
#   cmake -DMSGMERGE=... -DMSGFMT=... -DTEMPLATE=panel.pot -DPO_DIR=po -DWORK=... \
#         "-DLANGUAGES=es" -DOUT=panel_catalogues.cpp -P po/panel_catalogues.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cut_catalogue.cmake)
set(text "// Written by po/panel_catalogues.cmake from po/*.po: the translations of\n")
string(APPEND text "// the messages the page's panel says, as msgfmt compiles them.\n")
string(APPEND text "#include \"lists/catalogue.h\"\n\n")
set(table "")
set(count 0)
file(MAKE_DIRECTORY ${WORK})
foreach(language IN LISTS LANGUAGES)
  cut_catalogue(${PO_DIR}/${language}.po ${TEMPLATE} ${WORK}/${language}.mo)
  file(READ ${WORK}/${language}.mo hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
  string(APPEND text "static const unsigned char Catalogue${count}[${size}] = {\n${bytes}};\n")
  string(APPEND table "    {\"${language}\", Catalogue${count}, ${size}},\n")
  math(EXPR count "${count} + 1")
endforeach()
string(APPEND text "\nextern const EmbeddedCatalogue EmbeddedCatalogues[] = {\n${table}};\n")
string(APPEND text "extern const int EmbeddedCatalogueCount = ${count};\n")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
