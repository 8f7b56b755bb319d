# Reading the page boundary's lists (platform/web/*.def, engine/ViewEvents.def).

# The entries of a list into <out>: every line but comments and blank lines, so that none
# escapes the JavaScript side unnoticed.
function(list_entries file out)
  file(STRINGS ${file} lines)
  set(entries "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^//" AND NOT line MATCHES "^[ \t]*$")
      list(APPEND entries "${line}")
    endif()
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# The names of platform/web/Exports.def, "PAGE_EXPORT(name)" a line, into <out>; a line of
# another form, or a name that stands twice, fails the build.
function(read_page_exports file out)
  list_entries(${file} lines)
  set(names "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^PAGE_EXPORT\\(([a-z_]+)\\)$")
      message(FATAL_ERROR "${file}: cannot read \"${line}\"")
    endif()
    if(CMAKE_MATCH_1 IN_LIST names)
      message(FATAL_ERROR "${file}: ${CMAKE_MATCH_1} stands twice")
    endif()
    list(APPEND names ${CMAKE_MATCH_1})
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
