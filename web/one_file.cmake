# Writes the one-file page: the page PAGE with the program SCRIPT written into
# it in place of the kalundo.js it loads, and without the requests for the
# page's other files and its icon. Run by the build as
#   cmake -DPAGE=build-web/index.html -DSCRIPT=kalundo-single.js -DWORDS=web/words.js -DOUT=kalundo.html -P web/one_file.cmake
# with the script of the "Your words" panel, WORDS, written in as well (where
# the page marks it, before its own script, which finds it there).
file(READ ${PAGE} page)
file(READ ${SCRIPT} script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds \"</script\" and cannot be written into a page")
endif()
string(REGEX REPLACE "<link rel=\"preload\"[^>]*>\n" "" page "${page}")
# The icon is a file of its own: the one-file page goes without.
string(REGEX REPLACE "<link rel=\"icon\"[^>]*>" "<link rel=\"icon\" href=\"data:,\">" page "${page}")
# Nor the manifest and the service worker, which a page on the disk cannot have.
string(REGEX REPLACE "<link rel=\"manifest\"[^>]*>\n" "" page "${page}")
string(FIND "${page}" "<!-- offline -->" offline_at)
string(FIND "${page}" "<!-- /offline -->\n" offline_end)
if(offline_at EQUAL -1 OR offline_end EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no <!-- offline --> ... <!-- /offline -->")
endif()
string(SUBSTRING "${page}" 0 ${offline_at} before_offline)
math(EXPR offline_end "${offline_end} + 18")
string(SUBSTRING "${page}" ${offline_end} -1 after_offline)
set(page "${before_offline}${after_offline}")
string(REGEX MATCH "<script src=\"kalundo.js\"[^>]*></script>" loader "${page}")
if(NOT loader)
  message(FATAL_ERROR "${PAGE} has no <script src=\"kalundo.js\">")
endif()
string(FIND "${page}" "${loader}" at)
string(LENGTH "${loader}" length)
string(SUBSTRING "${page}" 0 ${at} before)
math(EXPR after_at "${at} + ${length}")
string(SUBSTRING "${page}" ${after_at} -1 after)
# The "Your words" panel's script, written in in place of its file.
if(WORDS)
  file(READ ${WORDS} words)
  string(FIND "${words}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${WORDS} holds \"</script\" and cannot be written into a page")
  endif()
  string(FIND "${before}" "<!-- words.js -->" words_at)
  if(words_at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no <!-- words.js -->")
  endif()
  string(REPLACE "<!-- words.js -->" "<script>\n${words}</script>" before "${before}")
endif()
file(WRITE ${OUT} "${before}<script>\n${script}</script>${after}")
