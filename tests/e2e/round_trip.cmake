# The round trip between the game and the savegame editor: the game writes a profile, the
# editor raises its highest level to 10, the game then offers it. Each step's output must
# equal its NAME.expected; the file the editor saved must equal the game's byte for byte
# but for the four bytes of Kim's MaxLevel (offset 28), which now hold 10.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_step step)
  execute_process(COMMAND ${SIM} ${DIR}/${step}.sim
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _status)
  file(READ ${DIR}/${step}.expected _want)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "${step}: exit status ${_status}\n${_err}")
  endif()
  if(NOT _out STREQUAL _want)
    file(WRITE ${WORK}/${step}.out "${_out}")
    message(FATAL_ERROR "${step}: output differs from ${step}.expected:\n${_out}")
  endif()
endfunction()

run_step(game)
file(READ ${WORK}/Brixa.dat _before HEX)
run_step(editor)
file(READ ${WORK}/Brixa.dat _after HEX)
run_step(game_again)

string(LENGTH "${_before}" _length)
if(NOT _length EQUAL 2112)
  message(FATAL_ERROR "the game wrote ${_length} hex digits, not 1056 bytes")
endif()
string(SUBSTRING "${_before}" 56 8 _old_level)
if(NOT _old_level STREQUAL "01000000")
  message(FATAL_ERROR "the game stored MaxLevel ${_old_level}, expected 01000000")
endif()
string(SUBSTRING "${_before}" 0 56 _head)
string(SUBSTRING "${_before}" 64 -1 _tail)
if(NOT _after STREQUAL "${_head}0a000000${_tail}")
  message(FATAL_ERROR "the editor's file differs from the game's in more than MaxLevel:\n${_before}\n${_after}")
endif()
