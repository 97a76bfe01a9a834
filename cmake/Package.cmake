# The Debian package (bash tools/suite.sh package): fennowick_<version>_<arch>.deb
# installing under /usr. Its dependencies are those dpkg-shlibdeps finds in
# the programs, plus what the programs load at run time: the audio library
# (opened by name on the first sound), the Japanese fonts their windows ask
# for and a General MIDI soundfont for the launcher's tune.

set(SUITE_MAINTAINER "Fennowick team <fennowick@users.noreply.github.com>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fennowick)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Fennowick")
set(CPACK_PACKAGE_CONTACT "${SUITE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five small Japanese learning programs for families")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUITE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0, fonts-ipafont-gothic, fonts-ipafont-mincho, timgm6mb-soundfont | fluid-soundfont-gm")
# Qt's own texts in Japanese, and Qt's Wayland platform so that the programs
# run as native clients of a Wayland desktop; without them the programs
# still run (in English dialogs, or through the desktop's X11 layer).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# The synopsis is the summary above; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Fennowick is a suite of five small desktop programs for families and
learners, all in Japanese: the menu Tollimark with music, the colour lab
Veskalind, the Bible quiz Quendrilo, the arithmetic drill Brenquist with a
make-ten search, and the service-time calculator Hobrenzel.")

# The DEB generator finds the programs by asking `file` about every file in
# the C locale, where it writes the quiz's Japanese file name escaped, so
# that dpkg-shlibdeps cannot open it. It asks a `file` that keeps names as
# they are instead.
set(_file_raw "${CMAKE_BINARY_DIR}/packaging/file-raw")
file(WRITE "${_file_raw}" "#!/bin/sh\nexec file --raw \"$@\"\n")
file(CHMOD "${_file_raw}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(WRITE "${CMAKE_BINARY_DIR}/packaging/cpack-project.cmake" "set(FILE_EXECUTABLE \"${_file_raw}\")\n")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/packaging/cpack-project.cmake")

include(CPack)
