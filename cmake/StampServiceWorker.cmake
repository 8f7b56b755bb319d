# Writes SITE_DIR/sw.js from TEMPLATE: @FILES@ becomes the list of every file of the site,
# @VERSION@ a hash of their contents, so each change of the app installs a new cache, and
# @BUILD@ the build's identifier, which the page's requests carry.
include(${CMAKE_CURRENT_LIST_DIR}/BuildId.cmake)
set(BUILD ${BUILD_ID})
file(GLOB_RECURSE files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digest "")
set(entries "  './',\n")
foreach(path IN LISTS files)
  file(SHA256 ${SITE_DIR}/${path} hash)
  string(APPEND digest "${path}:${hash}\n")
  string(APPEND entries "  './${path}',\n")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 12 VERSION)
set(FILES "${entries}")
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
