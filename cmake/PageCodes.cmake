# Writes OUTPUT, the codes, names and rules of the page boundary as the page's scripts read
# them, from what the C++ side is compiled from: EVENTS (engine/ViewEvents.def), OPS
# (platform/web/DomOps.def), EXPORTS (platform/web/Exports.def) and RULES, the JSON that
# tools/page_rules writes from platform/web/PageRules.h. OUTPUT is passed to the module's
# compiler as a library before library.js, and tools/fill_page_constants.mjs reads it for
# web/boot.js; it only sets TDT_CODES, TDT_EXPORTS and TDT_RULES, which both scripts read in
# build-time macros ({{{ TDT_CODES.op.Create }}}), so the shipped scripts carry the bare values.
# A name or a code that stands twice in a list fails the build, and so does a macro that asks
# for a name the tables do not hold.
cmake_policy(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/PageLists.cmake)

# Reads the entries "MACRO(Name, code...)" of a list into <out>_names and <out>_codes, and the
# rest of each entry (after the code) into <out>_extras.
function(read_codes file macro out)
  list_entries(${file} lines)
  set(names "")
  set(codes "")
  set(extras "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^${macro}\\(([A-Za-z]+), *([0-9]+)(, *([a-z]+))?\\)$")
      message(FATAL_ERROR "${file}: cannot read \"${line}\"")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(code ${CMAKE_MATCH_2})
    if(name IN_LIST names OR code IN_LIST codes OR code EQUAL 0 OR code GREATER 255)
      message(FATAL_ERROR "${file}: ${name} = ${code} repeats a name or a code, or is not one byte")
    endif()
    list(APPEND names ${name})
    list(APPEND codes ${code})
    list(APPEND extras "${CMAKE_MATCH_4}")
  endforeach()
  set(${out}_names "${names}" PARENT_SCOPE)
  set(${out}_codes "${codes}" PARENT_SCOPE)
  set(${out}_extras "${extras}" PARENT_SCOPE)
endfunction()

# "Name: code, ..." of a list; with extras, "code: 'extra', ..." instead.
function(js_entries prefix by_code out)
  set(entries "")
  set(i 0)
  foreach(name IN LISTS ${prefix}_names)
    list(GET ${prefix}_codes ${i} code)
    if(by_code)
      list(GET ${prefix}_extras ${i} extra)
      list(APPEND entries "${code}: '${extra}'")
    else()
      list(APPEND entries "${name}: ${code}")
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  list(JOIN entries ", " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

read_codes(${EVENTS} VIEW_EVENT event)
read_codes(${OPS} DOM_OP op)
js_entries(op FALSE ops)
js_entries(event FALSE events)
js_entries(event TRUE event_names)

read_page_exports(${EXPORTS} export_names)
set(exports "")
foreach(name IN LISTS export_names)
  list(APPEND exports "${name}: '_${name}'")
endforeach()
list(JOIN exports ", " exports)

file(READ ${RULES} rules)

file(WRITE ${OUTPUT}
"// Made by the build from engine/ViewEvents.def, platform/web/DomOps.def, platform/web/Exports.def
// and platform/web/PageRules.h (cmake/PageCodes.cmake).
(function () {
  // A table that answers only the names it holds: any other name stops the build.
  function strict(table, from) {
    Object.keys(table).forEach(function (name) {
      var value = table[name];
      if (value && typeof value === 'object' && !Array.isArray(value)) table[name] = strict(value, from + '.' + name);
    });
    return new Proxy(table, {
      get: function (target, name) {
        if (typeof name === 'string' && name !== 'toJSON' && !(name in target)) throw new Error(from + ' has no ' + name);
        return target[name];
      },
    });
  }
  globalThis.TDT_CODES = strict({
    op: { ${ops} },
    event: { ${events} },
    eventName: { ${event_names} },
  }, 'TDT_CODES');
  globalThis.TDT_EXPORTS = strict({ ${exports} }, 'TDT_EXPORTS');
  globalThis.TDT_RULES = strict(${rules}, 'TDT_RULES');
})();
")
