# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation for the desktop, and the Debian package built from it with CPack.
#
# The program reads its diagrams, pictures and help texts from the working directory, or from
# the installed data folder beside its bin/ when the working directory has none; the menu entry
# starts it in the installed data folder all the same. That folder is known only once the prefix
# is: `cmake --install --prefix` and CPack (which stages under /usr) both choose it after
# configuration, so the entry is written at install time from the prefix actually used.

include(GNUInstallDirs)

set(PHASORAMA_APP_ID org.phasorama.Phasorama)
set(PHASORAMA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
# Relative to the prefix unless the user gave an absolute datadir.
set(PHASORAMA_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/phasorama)

if(TARGET phasorama)
    install(TARGETS phasorama RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    # The manual page, compressed as Debian keeps them; -n leaves out the name and time, so
    # that the same page gives the same package.
    find_program(PHASORAMA_GZIP gzip REQUIRED)
    configure_file(${PHASORAMA_PACKAGING_DIR}/phasorama.1.in
        ${PROJECT_BINARY_DIR}/packaging/phasorama.1 @ONLY)
    execute_process(
        COMMAND ${PHASORAMA_GZIP} -9 -n -c ${PROJECT_BINARY_DIR}/packaging/phasorama.1
        OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/phasorama.1.gz
        COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/phasorama.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The licence of every installed file, in the form Debian reads.
install(FILES ${PHASORAMA_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The release history, in Debian's changelog form and compressed as Debian keeps it; a package
# without one is refused by lintian. Its first entry must be of PROJECT_VERSION
# (tools/check-install.sh holds it to that).
find_program(PHASORAMA_GZIP gzip REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
execute_process(
    COMMAND ${PHASORAMA_GZIP} -9 -n -c ${PHASORAMA_PACKAGING_DIR}/changelog
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PHASORAMA_PACKAGING_DIR}/changelog)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Everything the program opens at run time; the build and source files of data/ stay behind.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/
    DESTINATION ${PHASORAMA_DATA_DESTINATION}
    PATTERN "CMakeLists.txt" EXCLUDE
    PATTERN "*.cmake" EXCLUDE
    PATTERN "README*" EXCLUDE
    PATTERN ".*" EXCLUDE)

install(FILES ${PHASORAMA_PACKAGING_DIR}/${PHASORAMA_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128)
    install(FILES ${PHASORAMA_PACKAGING_DIR}/icons/${PHASORAMA_APP_ID}-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${PHASORAMA_APP_ID}.png)
endforeach()

configure_file(${PHASORAMA_PACKAGING_DIR}/${PHASORAMA_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${PHASORAMA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${PHASORAMA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The entry's Path= names the data folder under the prefix of this very install; DESTDIR (as
# CPack uses it) only stages the files and is no part of the path the desktop will see.
install(CODE "
    set(_phasorama_data \"${PHASORAMA_DATA_DESTINATION}\")
    if(NOT IS_ABSOLUTE \"\${_phasorama_data}\")
        set(_phasorama_data \"\${CMAKE_INSTALL_PREFIX}/\${_phasorama_data}\")
    endif()
    set(PHASORAMA_DATA_PATH \"\${_phasorama_data}\")
    configure_file(\"${PHASORAMA_PACKAGING_DIR}/${PHASORAMA_APP_ID}.desktop.in\"
        \"${PROJECT_BINARY_DIR}/packaging/install/${PHASORAMA_APP_ID}.desktop\" @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/packaging/install/${PHASORAMA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_PACKAGE_NAME phasorama)
set(CPACK_PACKAGE_VENDOR "Phasorama developers")
set(CPACK_PACKAGE_CONTACT "Phasorama developers <phasorama@users.noreply.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's layout is drawn for Arial's metrics, and Liberation Sans is its free twin. Without
# it the default face is wider, and the heading and several labels are cut, so it is required;
# CPack adds it to the libraries dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# Qt's own translations give the standard buttons of a translated interface their words; without
# them only those buttons stay English, so they are recommended.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# CPack puts the summary in front and indents these lines to Debian's form.
set(CPACK_PACKAGE_DESCRIPTION "Phasorama gives a student random exercises on circuits of a resistor, an
inductor and a capacitor on an alternating supply: pure R, L and C circuits,
RL and RC circuits, series and parallel RLC circuits. The student computes
reactances, impedance, admittance, voltages, currents and the phase angle
from a few given values, and the program checks the answers, corrects the
wrong ones and keeps the score. A practice mode shows the whole solution.")

set(CPACK_GENERATOR DEB)
include(CPack)
