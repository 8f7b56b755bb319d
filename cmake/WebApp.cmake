# The web build: the module (app.js + app.wasm) and the page's files, written together into
# one static folder, ${SITE_DIR}, that any static file server can serve.
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)

# Debian's emscripten runs its JavaScript optimiser under node, which needs Debian's modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The release build is small; the debug build (CMAKE_BUILD_TYPE=Debug) keeps assertions and
# function names, so that an abort in the browser points at its C++ function.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(WEB_COMPILE -O0 -g)
  set(WEB_LINK -O0 -g -sASSERTIONS=2 -sSTACK_OVERFLOW_CHECK=2 --profiling-funcs)
else()
  # Chosen by measurement (docs/architecture.md has the figures): the C++ is compiled at -O2
  # without loop unrolling and with a low inlining threshold, and the module linked with
  # link-time optimisation and binaryen's -Oz. Clang's size modes (-Os, -Oz) give code that
  # WebKit's WebAssembly interpreter, which runs start-up's code, runs two to three times slower;
  # this costs 1.4 kB gzip over -Oz.
  set(TDT_WEB_COMPILE "-O2;-fno-unroll-loops;SHELL:-mllvm -inline-threshold=40;-flto" CACHE STRING
      "Compile flags of the release web build")
  set(TDT_WEB_LINK "-Oz;-flto;SHELL:-Wl,-mllvm,-inline-threshold=40" CACHE STRING "Link flags of the release web build")
  set(WEB_COMPILE ${TDT_WEB_COMPILE})
  set(WEB_LINK ${TDT_WEB_LINK})
endif()
# Every part of the module is compiled, and the module linked, with these flags; through the
# engine, which the games and the app link, they reach every target.
add_library(web_options INTERFACE)
target_compile_options(web_options INTERFACE ${WEB_COMPILE} -fno-exceptions)
target_link_options(web_options INTERFACE ${WEB_LINK} -fno-exceptions)
target_link_libraries(engine PUBLIC web_options)

# The native build's tools: the page rules' writer, for the page boundary's constants below,
# and the content packer and the home pre-renderer, which finish the site.
set(TDT_NATIVE_TOOLS "" CACHE PATH "Folder of the native build's tools (page_rules, pack_content, prerender_home)")
if(NOT TDT_NATIVE_TOOLS)
  message(FATAL_ERROR "Set TDT_NATIVE_TOOLS to the native build's tools folder (scripts/build.sh does).")
endif()

# The module's functions the page calls: exported by the names of one list, which library.js
# calls them by (PageCodes.js).
set(PAGE_EXPORTS ${CMAKE_SOURCE_DIR}/platform/web/Exports.def)
include(${CMAKE_SOURCE_DIR}/cmake/PageLists.cmake)
read_page_exports(${PAGE_EXPORTS} page_exports)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PAGE_EXPORTS})
list(TRANSFORM page_exports PREPEND _)
list(JOIN page_exports "," page_exports)

# The codes, names and rules of the page boundary, for library.js and boot.js, from the lists
# and the C++ they are compiled from.
set(PAGE_CODES ${CMAKE_BINARY_DIR}/PageCodes.js)
set(PAGE_RULES ${CMAKE_BINARY_DIR}/page-rules.json)
set(PAGE_CODE_LISTS ${CMAKE_SOURCE_DIR}/engine/ViewEvents.def ${CMAKE_SOURCE_DIR}/platform/web/DomOps.def ${PAGE_EXPORTS})
add_custom_command(
  OUTPUT ${PAGE_CODES}
  COMMAND ${TDT_NATIVE_TOOLS}/page_rules ${PAGE_RULES}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${PAGE_CODES} -DEVENTS=${CMAKE_SOURCE_DIR}/engine/ViewEvents.def
          -DOPS=${CMAKE_SOURCE_DIR}/platform/web/DomOps.def -DEXPORTS=${PAGE_EXPORTS} -DRULES=${PAGE_RULES}
          -P ${CMAKE_SOURCE_DIR}/cmake/PageCodes.cmake
  DEPENDS ${PAGE_CODE_LISTS} ${TDT_NATIVE_TOOLS}/page_rules ${CMAKE_SOURCE_DIR}/cmake/PageCodes.cmake
          ${CMAKE_SOURCE_DIR}/cmake/PageLists.cmake
  COMMENT "Writing the page boundary's codes, names and rules for library.js and boot.js")

file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
add_executable(app ${WEB_PLATFORM_SOURCES} ${PAGE_CODES})
target_link_libraries(app PRIVATE games)
set(WEB_LIBRARY ${CMAKE_SOURCE_DIR}/platform/web/library.js)
set(WEB_PRE ${CMAKE_SOURCE_DIR}/platform/web/pre.js)
set_target_properties(app PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR}
  LINK_DEPENDS "${PAGE_CODES};${WEB_LIBRARY};${WEB_PRE}")
target_link_options(app PRIVATE
  "SHELL:--js-library ${PAGE_CODES}"
  "SHELL:--js-library ${WEB_LIBRARY}"
  --pre-js ${WEB_PRE}
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sDYNAMIC_EXECUTION=0
  -sALLOW_MEMORY_GROWTH=1
  -sMALLOC=emmalloc
  -sEXPORTED_FUNCTIONS=_main,${page_exports}
  -sEXPORTED_RUNTIME_METHODS=[]
  # pre.js hands the games' module's loader to the split module's placeholders (unused when
  # the build keeps one module).
  "-sINCOMING_MODULE_JS_API=[loadSplitModule,instantiateWasm]"
  -sTEXTDECODER=2)

# The release module comes in two: app.wasm holds the engine, the shell, the home screen and the
# players menu; app.games.wasm the games' code (their controllers, the shared game screen, the
# score keepers), which the page fetches once a game is on its way (platform/web/library.js). The
# linker's output keeps function names (--profiling-funcs) so that tools/games_split_list.mjs can
# choose the functions by the headers of the code that only runs in a game; wasm-split writes
# both modules without them. The debug build stays whole.
find_program(NODE NAMES node nodejs REQUIRED)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  find_program(WASM_DIS wasm-dis REQUIRED)
  find_program(WASM_SPLIT wasm-split REQUIRED)
  file(GLOB GAME_ONLY_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/*.h ${CMAKE_SOURCE_DIR}/games/*/*.h)
  list(APPEND GAME_ONLY_HEADERS
       ${CMAKE_SOURCE_DIR}/scenes/GameScreen.h
       ${CMAKE_SOURCE_DIR}/shell/GameController.h ${CMAKE_SOURCE_DIR}/shell/ConseilsManager.h
       ${CMAKE_SOURCE_DIR}/shell/ShowTutorial.h
       ${CMAKE_SOURCE_DIR}/players/ScoreManager.h ${CMAKE_SOURCE_DIR}/players/IndividualScoreManager.h
       ${CMAKE_SOURCE_DIR}/players/ScoreBoard.h ${CMAKE_SOURCE_DIR}/players/PlayersSimpleManager.h
       ${CMAKE_SOURCE_DIR}/players/ManageTabWithPlayerNumber.h ${CMAKE_SOURCE_DIR}/players/GetNamePlayer.h
       ${CMAKE_SOURCE_DIR}/players/PlayerManager.h)
  set(SPLIT_TOOL ${CMAKE_SOURCE_DIR}/tools/games_split_list.mjs)
  set(WHOLE_MODULE ${SITE_DIR}/app.wasm.orig)
  target_link_options(app PRIVATE -sSPLIT_MODULE=1 --profiling-funcs)
  set_property(TARGET app APPEND PROPERTY LINK_DEPENDS "${SPLIT_TOOL};${GAME_ONLY_HEADERS}")
  add_custom_command(TARGET app POST_BUILD
    COMMAND ${WASM_DIS} ${WHOLE_MODULE} -o ${CMAKE_BINARY_DIR}/app.wat
    COMMAND ${NODE} ${SPLIT_TOOL} ${CMAKE_BINARY_DIR}/app.wat ${CMAKE_BINARY_DIR}/games-functions.txt
            ${GAME_ONLY_HEADERS}
    COMMAND ${WASM_SPLIT} ${WHOLE_MODULE} --enable-mutable-globals --split-funcs=@${CMAKE_BINARY_DIR}/games-functions.txt
            -o1 ${SITE_DIR}/app.wasm -o2 ${SITE_DIR}/app.games.wasm
    COMMAND ${CMAKE_COMMAND} -E rm -f ${WHOLE_MODULE}
    COMMENT "Splitting the games' code into app.games.wasm"
    VERBATIM)
endif()

# The page's own files, copied whenever one changes; the site is then finished (one style
# sheet, the packed content, the pre-rendered home screen), and the service worker is stamped
# with the list of files to keep offline and a version taken from their contents.
file(GLOB_RECURSE WEB_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
# Each game's own style sheet, in its folder.
file(GLOB GAME_SHEETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/*/*.css)
file(GLOB_RECURSE CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
# Game 4's word lists and their licence notices, served as they are.
file(GLOB WORD_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Mots/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SITE_DIR}/css
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web ${SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${SITE_DIR}/sw.js.in ${SITE_DIR}/content-security-policy.txt
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/Mots ${SITE_DIR}/Mots
  # Each game's own texts, written by make_texts with the module's tables.
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GAME_TEXTS} ${SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${SITE_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/index.html
          -DPOLICY=${CMAKE_SOURCE_DIR}/web/content-security-policy.txt
          -DPACK_CONTENT=${TDT_NATIVE_TOOLS}/pack_content -DPRERENDER_HOME=${TDT_NATIVE_TOOLS}/prerender_home
          -DCONTENT_DIR=${CMAKE_SOURCE_DIR}/content -DGAMES_DIR=${CMAKE_SOURCE_DIR}/games
          -P ${CMAKE_SOURCE_DIR}/cmake/FinishSite.cmake
  # The page's own script reads the boundary's names and rules as library.js does; then it and
  # the style sheet lose their comments and indentation.
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/fill_page_constants.mjs ${PAGE_CODES} ${SITE_DIR}/boot.js
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${NODE} ${CMAKE_SOURCE_DIR}/tools/trim_site.mjs
          ${SITE_DIR}/boot.js ${SITE_DIR}/app.css
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${SITE_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js.in
          -P ${CMAKE_SOURCE_DIR}/cmake/StampServiceWorker.cmake
  # A script the oldest supported engine cannot parse fails the build.
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${NODE} ${CMAKE_SOURCE_DIR}/tools/check_script_floor.mjs
          ${SITE_DIR}/app.js ${SITE_DIR}/boot.js ${SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site.stamp
  DEPENDS ${WEB_FILES} ${GAME_SHEETS} ${CONTENT_FILES} ${WORD_FILES} ${TEXT_TABLES} app ${TDT_NATIVE_TOOLS}/pack_content ${TDT_NATIVE_TOOLS}/prerender_home
          ${CMAKE_SOURCE_DIR}/cmake/FinishSite.cmake ${CMAKE_SOURCE_DIR}/cmake/StampServiceWorker.cmake
          ${CMAKE_SOURCE_DIR}/cmake/BuildId.cmake
          ${CMAKE_SOURCE_DIR}/tools/check_script_floor.mjs ${CMAKE_SOURCE_DIR}/tools/trim_site.mjs
          ${CMAKE_SOURCE_DIR}/tools/fill_page_constants.mjs ${PAGE_CODES}
  COMMENT "Writing the site folder")
add_custom_target(site ALL DEPENDS ${CMAKE_BINARY_DIR}/site.stamp)
