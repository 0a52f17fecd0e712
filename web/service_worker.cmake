# Writes the service worker for the page's files in FOLDER: the template
# TEMPLATE with its version, the release RELEASE and the first 16 hex digits
# of a SHA-256 over every file's name and SHA-256, and the list of files FILES
# (names in FOLDER, separated by ";"). Run by the build, after the files, as
#   cmake -DFOLDER=build-web -DFILES="index.html;kalundo.js" -DRELEASE=1.0.0 -DTEMPLATE=web/service-worker.js \
#     -DOUT=build-web/service-worker.js -P web/service_worker.cmake
set(sums "")
set(names "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${FOLDER}/${file})
    message(FATAL_ERROR "${FOLDER}/${file}: the page's file is missing")
  endif()
  file(SHA256 ${FOLDER}/${file} sum)
  string(APPEND sums "${file} ${sum}\n")
  if(names)
    string(APPEND names ", ")
  endif()
  string(APPEND names "'${file}'")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 build)
set(KALUNDO_VERSION ${RELEASE}-${build})
set(KALUNDO_FILES "${names}")
configure_file(${TEMPLATE} ${OUT} @ONLY)
