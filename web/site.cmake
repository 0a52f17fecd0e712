# Writes the site folder TO: the page's files FILES (names in FROM, separated
# by ";") and, beside each one over 1 KB that is not already compressed (not
# a PNG), NAME.gz (gzip's format, made by zopfli, which packs it some 6 %
# tighter than gzip -9 does, without a name or time in it) and NAME.br
# (brotli at its best), for a host that sends a file's compressed copy to
# the browsers that take it. Run by `make site` as
#   cmake -DFROM=build-web -DTO=build-web/site -DFILES="index.html;kalundo.js" \
#     -DZOPFLI=/usr/bin/zopfli -DBROTLI=/usr/bin/brotli -P web/site.cmake
foreach(tool ZOPFLI BROTLI)
  if(NOT EXISTS "${${tool}}")
    string(TOLOWER ${tool} name)
    message(FATAL_ERROR "${name} is missing (make site installs it): reconfigure the browser build after installing it")
  endif()
endforeach()
file(REMOVE_RECURSE ${TO})
file(MAKE_DIRECTORY ${TO})
foreach(file IN LISTS FILES)
  file(COPY ${FROM}/${file} DESTINATION ${TO} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(SIZE ${TO}/${file} size)
  if(size GREATER 1024 AND NOT file MATCHES "\\.png$")
    execute_process(COMMAND ${ZOPFLI} ${TO}/${file} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "zopfli failed on ${TO}/${file}")
    endif()
    execute_process(COMMAND ${BROTLI} -q 11 -k ${TO}/${file} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "brotli failed on ${TO}/${file}")
    endif()
    # The compressors' copies are made under the caller's umask: a web
    # server, not the one who builds, must read them.
    file(CHMOD ${TO}/${file}.gz ${TO}/${file}.br PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
file(CHMOD ${TO} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
