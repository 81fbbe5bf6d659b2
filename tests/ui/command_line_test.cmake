# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line, run for real: cmake -DPROGRAM=... -DVERSION=... -P this file.
# --help and --version must answer without a display; anything else unknown is refused.

# Runs the program; ENV is a list of cmake -E env arguments.
function(expect name env status output_regex)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${env} ${PROGRAM} ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 20)
    if(NOT "${result}" STREQUAL "${status}")
        message(SEND_ERROR "${name}: exit status ${result}, expected ${status}\n${out}${err}")
    elseif(NOT "${out}${err}" MATCHES "${output_regex}")
        message(SEND_ERROR "${name}: output does not match '${output_regex}':\n${out}${err}")
    endif()
endfunction()

# No display of any kind: DISPLAY and WAYLAND_DISPLAY unset, and no platform chosen.
set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
set(offscreen --unset=DISPLAY QT_QPA_PLATFORM=offscreen)
string(REPLACE "." "\\." version_regex "${VERSION}")

expect("--version" "${no_display}" 0 "^phasorama ${version_regex}\n$" --version)
expect("-v" "${no_display}" 0 "^phasorama ${version_regex}\n$" -v)
expect("--help" "${no_display}" 0
    "Usage: [^\n]*phasorama \\[options\\]\nExercise generator for alternating-current circuits\n.*--help.*--version"
    --help)
expect("-h with a Qt option" "${no_display}" 0 "-h, --help" -style fusion -h)
expect("unknown option" "${offscreen}" 1 "phasorama: Unknown option 'colour'\\." --colour)
expect("stray argument" "${offscreen}" 1 "phasorama: Unexpected argument 'help1.txt'\\." help1.txt)

# In the interface language: German under a German locale, whatever else the environment says,
# with Qt's own lines of the summary where its catalogue is installed.
set(german --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM --unset=LANGUAGE
    LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8)
expect("--help in German" "${german}" 0
    "\nÜbungsgenerator für Wechselstromschaltungen\n.*--help.*--version" --help)
expect("stray argument in German" "${german};QT_QPA_PLATFORM=offscreen" 1
    "phasorama: Unerwartetes Argument „help1\\.txt“\\." help1.txt)
set(english --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM --unset=LANGUAGE
    LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8)
expect("--help without a catalogue" "${english}" 0
    "\nExercise generator for alternating-current circuits\n" --help)
