# Installing the suite: the suite folder as the build lays it out, with the
# programs and their data folders side by side, in <prefix>/lib/fennowick; a
# command per program in <prefix>/bin; the desktop's menu entries, icons and
# metadata; and the Debian package made from all of it.

set(SUITE_INSTALL_DIR "lib/fennowick")

# Everything the suite folder holds, so a program or tool added to it comes
# along without a rule of its own.
install(DIRECTORY "${SUITE_DIR}/" DESTINATION "${SUITE_INSTALL_DIR}" USE_SOURCE_PERMISSIONS)

# A stripped install (cmake --install --strip, and the package) strips the
# programs here, as the copy above takes them as built.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE files \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SUITE_INSTALL_DIR}/*\")
    foreach(path IN LISTS files)
      file(READ \"\${path}\" magic LIMIT 4 HEX)
      if(magic STREQUAL \"7f454c46\" AND NOT IS_SYMLINK \"\${path}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note \"\${path}\"
                        RESULT_VARIABLE failed)
        if(failed)
          message(FATAL_ERROR \"Cannot strip \${path}\")
        endif()
      endif()
    endforeach()
  endif()
")

# The commands are relative links into the suite folder: a program started
# through one still finds its data next to its real file, because it asks
# the system for its own path, links resolved. A command whose program the
# build did not make (a narrowed build) is left out. Each command has the
# suite's manual page under its name, but for the question checker, which
# has a page of its own (below).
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
      list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${root}/bin/\${command}\")
      if(command STREQUAL \"quendrilo-check\")
        # A link to the suite's page left by an earlier install would take
        # the checker's own page through to the suite's.
        file(REMOVE \"\${root}/share/man/man1/\${command}.1.gz\" \"\${root}/share/man/ja/man1/\${command}.1.gz\")
        continue()
      endif()
      foreach(man share/man/man1 share/man/ja/man1)
        file(MAKE_DIRECTORY \"\${root}/\${man}\")
        file(REMOVE \"\${root}/\${man}/\${command}.1.gz\")
        file(CREATE_LINK fennowick.1.gz \"\${root}/\${man}/\${command}.1.gz\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${root}/\${man}/\${command}.1.gz\")
      endforeach()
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

# The manual pages (one for the five programs, one for the question
# checker, each in English and in Japanese), the teachers' guide to the
# quiz's questions in both languages, the copyright file and the change
# log, compressed as Debian keeps them.
set(SUITE_PACKAGING "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${SUITE_PACKAGING}/man1" "${SUITE_PACKAGING}/ja/man1")
configure_file("${CMAKE_SOURCE_DIR}/packaging/man/fennowick.1.in" "${SUITE_PACKAGING}/fennowick.1" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/man/fennowick.ja.1.in" "${SUITE_PACKAGING}/ja/fennowick.1" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/man/quendrilo-check.1.in" "${SUITE_PACKAGING}/quendrilo-check.1" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/man/quendrilo-check.ja.1.in" "${SUITE_PACKAGING}/ja/quendrilo-check.1"
  @ONLY)
set(_compressed)
foreach(pair
    "${CMAKE_SOURCE_DIR}/packaging/debian/changelog|${SUITE_PACKAGING}/changelog.gz"
    "${SUITE_PACKAGING}/fennowick.1|${SUITE_PACKAGING}/man1/fennowick.1.gz"
    "${SUITE_PACKAGING}/ja/fennowick.1|${SUITE_PACKAGING}/ja/man1/fennowick.1.gz"
    "${SUITE_PACKAGING}/quendrilo-check.1|${SUITE_PACKAGING}/man1/quendrilo-check.1.gz"
    "${SUITE_PACKAGING}/ja/quendrilo-check.1|${SUITE_PACKAGING}/ja/man1/quendrilo-check.1.gz"
    "${CMAKE_SOURCE_DIR}/docs/teachers-guide.ja.md|${SUITE_PACKAGING}/teachers-guide.ja.md.gz"
    "${CMAKE_SOURCE_DIR}/docs/teachers-guide.en.md|${SUITE_PACKAGING}/teachers-guide.en.md.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 output)
  add_custom_command(OUTPUT "${output}"
    COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip "${source}" "${output}"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND _compressed "${output}")
endforeach()
add_custom_target(suite_packaging_docs ALL DEPENDS ${_compressed})
install(FILES "${CMAKE_SOURCE_DIR}/packaging/debian/copyright" "${SUITE_PACKAGING}/changelog.gz"
  DESTINATION share/doc/fennowick)
install(FILES "${SUITE_PACKAGING}/man1/fennowick.1.gz" DESTINATION share/man/man1)
install(FILES "${SUITE_PACKAGING}/ja/man1/fennowick.1.gz" DESTINATION share/man/ja/man1)
# The checker's page and the teachers' guide come with the checker.
if(TARGET quendrilo-check)
  install(FILES "${SUITE_PACKAGING}/man1/quendrilo-check.1.gz" DESTINATION share/man/man1)
  install(FILES "${SUITE_PACKAGING}/ja/man1/quendrilo-check.1.gz" DESTINATION share/man/ja/man1)
  install(FILES "${SUITE_PACKAGING}/teachers-guide.ja.md.gz" "${SUITE_PACKAGING}/teachers-guide.en.md.gz"
    DESTINATION share/doc/fennowick)
endif()

include(cmake/Package.cmake)
