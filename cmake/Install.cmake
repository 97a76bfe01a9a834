# Installing the suite: the suite folder as the build lays it out, with the
# programs and their data folders side by side, in <prefix>/lib/fennowick; a
# command per program in <prefix>/bin; the desktop's menu entries, icons and
# metadata; and the Debian package made from all of it.

set(SUITE_INSTALL_DIR "lib/fennowick")

# Everything the suite folder holds, so a program or tool added to it comes
# along without a rule of its own.
install(DIRECTORY "${SUITE_DIR}/" DESTINATION "${SUITE_INSTALL_DIR}" USE_SOURCE_PERMISSIONS)

# The commands are relative links into the suite folder: a program started
# through one still finds its data next to its real file, because it asks
# the system for its own path, links resolved. A command whose program the
# build did not make (a narrowed build) is left out.
set(SUITE_COMMANDS
  "tollimark=Tollimark"
  "veskalind=Veskalind"
  "quendrilo=Quendriloその２.exe"
  "brenquist=Brenquist"
  "hobrenzel=Hobrenzel"
  "quendrilo-check=quendrilo-check")
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/bin\")
  foreach(entry ${SUITE_COMMANDS})
    string(REPLACE \"=\" \";\" pair \"\${entry}\")
    list(GET pair 0 command)
    list(GET pair 1 file)
    if(EXISTS \"\${root}/${SUITE_INSTALL_DIR}/\${file}\")
      message(STATUS \"Linking: \${root}/bin/\${command}\")
      file(REMOVE \"\${root}/bin/\${command}\")
      file(CREATE_LINK \"../${SUITE_INSTALL_DIR}/\${file}\" \"\${root}/bin/\${command}\" SYMBOLIC)
    endif()
  endforeach()
")

# Menu entries and their icons in every size of the icon theme.
set(SUITE_FREEDESKTOP "${CMAKE_SOURCE_DIR}/assets/freedesktop")
install(DIRECTORY "${SUITE_FREEDESKTOP}/applications/" DESTINATION share/applications
  FILES_MATCHING PATTERN "${SUITE_DESKTOP_DOMAIN}.*.desktop")
install(DIRECTORY "${SUITE_FREEDESKTOP}/icons/" DESTINATION share/icons)

# The software centre's description of the suite, with its release.
set(SUITE_METAINFO "${CMAKE_BINARY_DIR}/freedesktop/${SUITE_DESKTOP_DOMAIN}.Fennowick.metainfo.xml")
configure_file("${SUITE_FREEDESKTOP}/${SUITE_DESKTOP_DOMAIN}.Fennowick.metainfo.xml.in" "${SUITE_METAINFO}" @ONLY)
install(FILES "${SUITE_METAINFO}" DESTINATION share/metainfo)

# Copyright and change log where Debian systems keep them.
set(SUITE_CHANGELOG "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/packaging")
add_custom_command(OUTPUT "${SUITE_CHANGELOG}"
  COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip "${CMAKE_SOURCE_DIR}/packaging/debian/changelog" "${SUITE_CHANGELOG}"
  DEPENDS "${CMAKE_SOURCE_DIR}/packaging/debian/changelog"
  COMMENT "Compressing the change log"
  VERBATIM)
add_custom_target(suite_changelog ALL DEPENDS "${SUITE_CHANGELOG}")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/debian/copyright" "${SUITE_CHANGELOG}" DESTINATION share/doc/fennowick)

include(cmake/Package.cmake)
