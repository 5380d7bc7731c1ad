# Run by CPack on the staged files before the Debian package is made. Debian keeps the
# programs of games in /usr/games, while `cmake --install` puts them in bin/ as usual. The
# relative way from the programs to share/applications is the same from both folders.
set(_staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${_staged}/games")
foreach(_program IN ITEMS Brixa BrixaSave)
  file(RENAME "${_staged}/bin/${_program}" "${_staged}/games/${_program}")
endforeach()
file(REMOVE_RECURSE "${_staged}/bin")  # held only the two programs
