# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's catalogues, built with Qt's translation tools.
#
# Debian 12 ships lupdate and lrelease in qt6-l10n-tools, but Qt's CMake commands for them
# (qt_add_translations) only in qt6-tools-dev, with Designer, Assistant and their libraries.
# The two rules needed here are short: lrelease turns each .ts into a .qm, and Qt's own
# resource command embeds the .qm files under :/i18n, so the program finds them wherever it
# is installed.

# Qt's configuration names the folder of its own tools.
set(_phasorama_qt_bins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
find_program(PHASORAMA_LRELEASE NAMES lrelease lrelease-qt6 HINTS "${_phasorama_qt_bins}"
    REQUIRED)
find_program(PHASORAMA_LUPDATE NAMES lupdate lupdate-qt6 HINTS "${_phasorama_qt_bins}"
    REQUIRED)

# Compiles the catalogues and embeds them into the target under the resource folder /i18n.
function(phasorama_add_translations target)
    set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    set(qm_files)
    foreach(ts_file IN LISTS ARGN)
        get_filename_component(name ${ts_file} NAME_WE)
        set(qm_file ${qm_dir}/${name}.qm)
        add_custom_command(OUTPUT ${qm_file}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
            COMMAND ${PHASORAMA_LRELEASE} -silent ${ts_file} -qm ${qm_file}
            DEPENDS ${ts_file}
            COMMENT "Compiling the catalogue ${name}"
            VERBATIM)
        list(APPEND qm_files ${qm_file})
    endforeach()
    set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
    qt_add_resources(${target} ${target}_translations
        PREFIX /i18n
        BASE ${qm_dir}
        FILES ${qm_files})
endfunction()
