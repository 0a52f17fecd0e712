# The game's data files as shipped in this folder, named once for every rule
# that needs them: the install, the page's packed data, the files that
# kalundo-lists carries. Included by CMakeLists.txt and by the build's scripts
# (cmake -P), so it sets names only, relative to data/.
#   KALUNDO_LIST_FILES    the thirty word lists, LISTE1.TXT .. LISTE30.TXT
#   KALUNDO_FIGURE_FILES  ALPHA.TXT, then the five pictures in the order the figure is drawn
#   KALUNDO_DATA_FILES    all of them
set(KALUNDO_LIST_FILES "")
foreach(number RANGE 1 30)
  list(APPEND KALUNDO_LIST_FILES LISTE${number}.TXT)
endforeach()
set(KALUNDO_FIGURE_FILES ALPHA.TXT tete.bmp corps.bmp bras1.bmp bras2.bmp jambe.bmp)
set(KALUNDO_DATA_FILES ${KALUNDO_LIST_FILES} ${KALUNDO_FIGURE_FILES})
