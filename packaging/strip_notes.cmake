# Run by CPack on the staged package tree: removes the .comment and .note
# sections from the programs (the game and kalundo-lists), as Debian's own
# packaging does.
foreach(name kalundo kalundo-lists)
  file(GLOB_RECURSE programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/${name} ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/${name})
  foreach(program IN LISTS programs)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${program}
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endforeach()
