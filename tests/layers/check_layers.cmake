# Every include of the code below ROOT must point down the layers: the core never includes
# Qt, and no folder includes one above it. Run with cmake -DROOT=<folder> -P check_layers.cmake;
# each wrong include is named and the run fails.
#
cmake_minimum_required(VERSION 3.25)

# folder          | folders it may include besides itself        | Qt
set(_rules
  "savefile       |                                               | no"
  "ui             |                                               | no"
  "sound          | ui                                            | no"
  "ui/headless    | ui art                                        | no"
  "ui/qt          | ui ui/qt/widgets art art/painters             | yes"
  "ui/qt/widgets  | ui ui/qt                                      | yes"
  "art            |                                               | no"
  "art/painters   | art                                           | yes"
  "dialogs        | savefile ui                                   | no"
  "menu           | savefile ui dialogs                           | no"
  "game           | savefile ui art menu dialogs                  | no"
  "game/levels    | savefile ui art menu dialogs game             | no"
  "editor         | savefile ui dialogs                           | no"
)

set(_wrong "")
foreach(_rule IN LISTS _rules)
  string(REPLACE "|" ";" _parts "${_rule}")
  list(GET _parts 0 _folder)
  list(GET _parts 1 _allowed)
  list(GET _parts 2 _qt)
  string(STRIP "${_folder}" _folder)
  string(STRIP "${_qt}" _qt)
  separate_arguments(_allowed UNIX_COMMAND "${_allowed}")
  file(GLOB _files "${ROOT}/${_folder}/*.h" "${ROOT}/${_folder}/*.cpp")
  foreach(_file IN LISTS _files)
    file(STRINGS "${_file}" _includes REGEX "^[ \t]*#[ \t]*include")
    foreach(_line IN LISTS _includes)
      if(_line MATCHES "<(Q[A-Za-z]*|qt[a-z]*)[/>.]" AND NOT _qt STREQUAL "yes")
        list(APPEND _wrong "${_file}: ${_line} (no Qt here)")
      elseif(_line MATCHES "\"(.+)/[^/]+\"")
        set(_target "${CMAKE_MATCH_1}")
        if(NOT _target STREQUAL _folder AND NOT _target IN_LIST _allowed)
          list(APPEND _wrong "${_file}: ${_line} (${_folder} may not include ${_target})")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(_wrong)
  list(JOIN _wrong "\n" _text)
  list(LENGTH _wrong _count)
  message(NOTICE "${_text}")
  message(FATAL_ERROR "${_count} include(s) point the wrong way")
endif()
