# Every include of the code below ROOT must point down the layers: the core never includes
# Qt, and no folder includes one above it. Run with cmake -DROOT=<folder> -P check_layers.cmake;
# each wrong include is named and the run fails.
#
cmake_minimum_required(VERSION 3.25)

# A rule names a folder, or some files of a folder (a more specific rule wins over the
# folder's), the folders they may include besides their own, and whether they may use Qt.
#
# folder or files | folders it may include besides its own       | Qt
set(_rules
  "savefile       |                                               | no"
  "ui             |                                               | no"
  "sound          | ui                                            | no"
  "ui/headless    | ui art                                        | no"
  "ui/qt          | ui ui/qt/widgets art art/painters pad pad/sdl | yes"
  "ui/qt/widgets  | ui ui/qt                                      | yes"
  "art            |                                               | no"
  "art/painters   | art                                           | yes"
  "settings       | savefile ui sound pad                         | no"
  "dialogs        | savefile ui settings sound pad                | no"
  "menu           | savefile ui dialogs                           | no"
  "game           | savefile ui art menu dialogs                  | no"
  "game/levels    | savefile ui art menu dialogs game             | no"
  "editor         | savefile ui dialogs                           | no"
  "pad            | savefile                                      | no"
  "pad/sdl        | pad                                           | no"
  "audio          | ui ui/qt sound                                | yes"
  # The programs. brixa-sim, the recorder, the command line and the save location are plain
  # C++ and run headless; only the windows of Brixa and BrixaSave and the platform that
  # records a game played in them are Qt.
  "app            | savefile ui ui/headless art game game/levels menu dialogs editor settings pad | no"
  "app/brixa_main.cpp app/brixa_save_main.cpp app/recording_platform.* app/replay_window.* \
                  | savefile ui ui/qt art game menu dialogs editor settings pad audio sound | yes"
)

# The rule of each file: that of the files it is named among, else that of its folder.
set(_named_files "")
foreach(_rule IN LISTS _rules)
  string(REPLACE "|" ";" _parts "${_rule}")
  list(GET _parts 0 _where)
  separate_arguments(_where UNIX_COMMAND "${_where}")
  foreach(_pattern IN LISTS _where)
    if(_pattern MATCHES "\\.")
      file(GLOB _files "${ROOT}/${_pattern}")
      list(APPEND _named_files ${_files})
    endif()
  endforeach()
endforeach()

set(_wrong "")
foreach(_rule IN LISTS _rules)
  string(REPLACE "|" ";" _parts "${_rule}")
  list(GET _parts 0 _where)
  list(GET _parts 1 _allowed)
  list(GET _parts 2 _qt)
  string(STRIP "${_qt}" _qt)
  separate_arguments(_where UNIX_COMMAND "${_where}")
  separate_arguments(_allowed UNIX_COMMAND "${_allowed}")
  set(_files "")
  foreach(_pattern IN LISTS _where)
    if(_pattern MATCHES "\\.")
      get_filename_component(_folder "${_pattern}" DIRECTORY)
      file(GLOB _some "${ROOT}/${_pattern}")
      list(APPEND _files ${_some})
    else()
      set(_folder "${_pattern}")
      file(GLOB _some "${ROOT}/${_folder}/*.h" "${ROOT}/${_folder}/*.cpp")
      foreach(_file IN LISTS _some)
        if(NOT _file IN_LIST _named_files)
          list(APPEND _files "${_file}")
        endif()
      endforeach()
    endif()
  endforeach()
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
