# Runs one script in a fresh folder and compares what it printed with what it must print.
get_filename_component(_dir ${SCRIPT} DIRECTORY)
get_filename_component(_name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK})

execute_process(COMMAND ${SIM} ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _status)

set(_want_status 0)
if(EXISTS ${_dir}/${_name}.status)
  file(STRINGS ${_dir}/${_name}.status _want_status LIMIT_COUNT 1)
endif()
file(READ ${_dir}/${_name}.expected _want)

if(NOT "${_status}" STREQUAL "${_want_status}")
  message(SEND_ERROR "exit status ${_status}, expected ${_want_status}\nstderr:\n${_err}")
endif()
if(NOT _out STREQUAL _want)
  file(WRITE ${WORK}/actual.out "${_out}")
  message(SEND_ERROR "output differs from ${_name}.expected (actual output in ${WORK}/actual.out):\n${_out}")
endif()
# A script that writes the settings file (beside a save file named "Brixa.dat" in the run's
# folder) names the text it must hold in NAME.ini.
if(EXISTS ${_dir}/${_name}.ini)
  file(READ ${_dir}/${_name}.ini _want_ini)
  set(_ini "")
  if(EXISTS ${WORK}/Brixa.ini)
    file(READ ${WORK}/Brixa.ini _ini)
  endif()
  if(NOT _ini STREQUAL _want_ini)
    message(SEND_ERROR "Brixa.ini differs from ${_name}.ini:\n${_ini}")
    set(_failed TRUE)
  endif()
endif()
if(EXISTS ${_dir}/${_name}.stderr)
  file(READ ${_dir}/${_name}.stderr _want_err)
  if(NOT _err STREQUAL _want_err)
    message(SEND_ERROR "stderr differs:\n${_err}")
  endif()
endif()
