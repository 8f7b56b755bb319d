# Writes OUTPUT, the codes of the page boundary as library.js reads them, from the two lists
# the C++ side is compiled from: EVENTS (engine/ViewEvents.def) and OPS (platform/web/DomOps.def).
# OUTPUT is passed to the module's compiler as a library before library.js; it only sets
# TDT_CODES, which library.js reads in compile-time macros ({{{ TDT_CODES.op.Create }}}), so
# the module carries the bare numbers. A name or a code that stands twice in a list fails the
# build.
cmake_policy(VERSION 3.21)

# Reads the entries "MACRO(Name, code...)" of a list into <out>_names and <out>_codes, and the
# rest of each entry (after the code) into <out>_extras.
function(read_codes file macro out)
  file(STRINGS ${file} lines)
  set(names "")
  set(codes "")
  set(extras "")
  foreach(line IN LISTS lines)
    # Every line but comments is an entry, so none escapes the JavaScript side unnoticed.
    if(line MATCHES "^//" OR line MATCHES "^[ \t]*$")
      continue()
    endif()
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

file(WRITE ${OUTPUT}
"// Made by the build from engine/ViewEvents.def and platform/web/DomOps.def (cmake/PageCodes.cmake).
globalThis.TDT_CODES = {
  op: { ${ops} },
  event: { ${events} },
  eventName: { ${event_names} },
};
")
