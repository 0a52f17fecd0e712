# Run by `cmake --install` (and CPack): installs the menu entry for the prefix
# being installed to. Under /usr the entry starts the program by its name, as
# /usr/games is on every PATH; under any other prefix it names the program by
# its full path, since ~/.local/bin (until the next login), /opt/... or
# /usr/local/games may be on no PATH the desktop knows, and a desktop hides an
# entry whose program it cannot find.
# Set before it: KALUNDO_MENU_ENTRY (the build's packaging/kalundo.desktop),
# KALUNDO_MENU_ENTRY_DIR (where the written entries are kept), KALUNDO_PROGRAM_DIR
# and KALUNDO_APPLICATIONS_DIR (relative to the prefix, or absolute).
string(REGEX REPLACE "(.)/+$" "\\1" prefix "${CMAKE_INSTALL_PREFIX}")
if(prefix STREQUAL "/usr")
  set(exec kalundo)
else()
  set(exec "${KALUNDO_PROGRAM_DIR}/kalundo")
  if(NOT IS_ABSOLUTE "${exec}")
    set(exec "${prefix}/${exec}")
  endif()
  # A path with other characters than these is quoted, with the escapes the
  # desktop entry format wants inside quotes and then in a string value.
  if(NOT exec MATCHES [[^[A-Za-z0-9/._+-]+$]])
    string(REPLACE [[\]] [[\\]] exec "${exec}")
    foreach(special [["]] [[`]] [[$]])
      string(REPLACE "${special}" "\\${special}" exec "${exec}")
    endforeach()
    string(REPLACE [[\]] [[\\]] exec "\"${exec}\"")
  endif()
  string(REPLACE "%" "%%" exec "${exec}")
endif()

file(READ "${KALUNDO_MENU_ENTRY}" entry)
string(REPLACE "\nExec=kalundo\n" "\nExec=${exec}\n" written "${entry}")
if(written STREQUAL entry AND NOT exec STREQUAL "kalundo")
  message(FATAL_ERROR "${KALUNDO_MENU_ENTRY} has no line Exec=kalundo")
endif()
set(applications "${KALUNDO_APPLICATIONS_DIR}")
if(NOT IS_ABSOLUTE "${applications}")
  set(applications "${prefix}/${applications}")
endif()
# One written entry per destination, so that installs run side by side (the
# tests') do not install each other's.
string(MD5 destination "$ENV{DESTDIR}${applications}")
set(out "${KALUNDO_MENU_ENTRY_DIR}/kalundo-${destination}.desktop")
file(WRITE "${out}" "${written}")
file(INSTALL "${out}" DESTINATION "${applications}" RENAME kalundo.desktop
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
