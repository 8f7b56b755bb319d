# BUILD_ID: the build's identifier, a hash of the module and, when the build splits it off
# (WebApp.cmake), the games' module. The page, app.js and the service worker carry it.
file(SHA256 ${SITE_DIR}/app.wasm module_hash)
if(EXISTS ${SITE_DIR}/app.games.wasm)
  file(SHA256 ${SITE_DIR}/app.games.wasm games_hash)
  string(SHA256 module_hash "${module_hash}${games_hash}")
endif()
string(SUBSTRING ${module_hash} 0 16 BUILD_ID)
