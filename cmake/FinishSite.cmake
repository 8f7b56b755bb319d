# Finishes the site folder SITE_DIR once the module is linked and the page's files copied:
# - the style sheets, in their cascade order, become one sheet, app.css; a sheet missing from
#   the order fails the build; each game's own sheet (GAMES_DIR/<name>/<name>.css) follows the
#   shared ones, in the order of the games' folder names;
# - the content lists' text files in CONTENT_DIR are packed into content/, each checked on the
#   way (PACK_CONTENT fails the build on a list that breaks its count, shape or repeats);
# - a build identifier, a hash of the module, is stamped into app.js and into the page, and the
#   home screen is pre-rendered into index.html (PRERENDER_HOME, from the TEMPLATE page);
# - the Content Security Policy (POLICY, one directive a line) goes into the page's meta tag,
#   without frame-ancestors, which a meta tag cannot carry (tools/serve.mjs sends it whole).
cmake_policy(VERSION 3.21)
set(sheets tokens base controls windows home game)
# A sheet the order does not list would never reach the page: it fails the build instead.
file(GLOB present RELATIVE ${SITE_DIR}/css ${SITE_DIR}/css/*.css)
foreach(file IN LISTS present)
  string(REGEX REPLACE "\\.css$" "" sheet ${file})
  if(NOT sheet IN_LIST sheets)
    message(FATAL_ERROR "web/css/${file} is not in the cascade order of cmake/FinishSite.cmake; add it there.")
  endif()
endforeach()
set(css "")
foreach(sheet IN LISTS sheets)
  file(READ ${SITE_DIR}/css/${sheet}.css text)
  string(APPEND css "${text}\n")
endforeach()
# A game's rules name its own parts only, so the games' sheets never override one another.
file(GLOB game_sheets ${GAMES_DIR}/*/*.css)
foreach(sheet IN LISTS game_sheets)
  file(READ ${sheet} text)
  string(APPEND css "${text}\n")
endforeach()
file(WRITE ${SITE_DIR}/app.css "${css}")
file(REMOVE_RECURSE ${SITE_DIR}/css)

file(MAKE_DIRECTORY ${SITE_DIR}/content)
execute_process(COMMAND ${PACK_CONTENT} ${CONTENT_DIR} ${SITE_DIR}/content RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "A content list breaks its rules (see above).")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/BuildId.cmake)
file(READ ${SITE_DIR}/app.js script)
string(REPLACE "@TDT_BUILD@" "${BUILD_ID}" script "${script}")
file(WRITE ${SITE_DIR}/app.js "${script}")
execute_process(COMMAND ${PRERENDER_HOME} ${TEMPLATE} ${SITE_DIR}/index.html ${BUILD_ID} RESULT_VARIABLE rendered)
if(NOT rendered EQUAL 0)
  message(FATAL_ERROR "The home screen could not be pre-rendered.")
endif()

file(STRINGS ${POLICY} directives REGEX "^[a-z]")
list(FILTER directives EXCLUDE REGEX "^frame-ancestors ")
list(JOIN directives "; " policy)
file(READ ${SITE_DIR}/index.html page)
string(FIND "${page}" "@CONTENT_SECURITY_POLICY@" at)
if(at EQUAL -1)
  message(FATAL_ERROR "web/index.html has no @CONTENT_SECURITY_POLICY@ for the policy.")
endif()
string(REPLACE "@CONTENT_SECURITY_POLICY@" "${policy}" page "${page}")
file(WRITE ${SITE_DIR}/index.html "${page}")
