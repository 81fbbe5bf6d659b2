# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line, run for real:
# cmake -DPROGRAM=... -DVERSION=... -DDATA=... -DOUT=... -P this file.
# --help and --version must answer without a display; anything else unknown is refused, with or
# without one; a worksheet is written without one.

# Runs the program; ENV is a list of cmake -E env arguments.
function(expect name env status output_regex)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${env} ${PROGRAM} ${ARGN}
        WORKING_DIRECTORY ${workdir}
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

set(workdir ${OUT})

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
expect("--code, --worksheet and --count in --help" "${no_display}" 0
    "--code <code>.*--worksheet <file>.*--count <number>.*--mark <file>.*--name <name>" --help)
expect("--mark without reports" "${no_display}" 1 "--mark needs the reports to mark" --mark out.csv)

# Refused before the window library starts, so the same with a display and without.
foreach(display no_display offscreen)
    expect("unknown option, ${display}" "${${display}}" 1 "^phasorama: Unknown option 'bogus'\\.\n$"
        --bogus)
    expect("mistyped code, ${display}" "${${display}}" 1
        "^phasorama: \"3J99ZX\" is not an exercise code\\. A character is mistyped" --code 3J99ZX)
endforeach()
expect("code too long" "${no_display}" 1 "A code has six characters" --code 3J99ZHH)
expect("--count without --worksheet" "${no_display}" 1 "--count is the number of exercises" --count 3)
expect("--count of none" "${no_display}" 1 "--count takes a number from 1 to 500, not '0'"
    --worksheet sheet.pdf --count 0)
expect("--count not a number" "${no_display}" 1 "not 'ten'" --worksheet sheet.pdf --count ten)
expect("Qt options pass the first reading" "${no_display}" 0 "-h, --help"
    -platform offscreen -reverse -h)

# The worksheet, without any display, from the data folder; the file is named from where the
# program was started.
file(REMOVE_RECURSE ${OUT}/sheets)
file(MAKE_DIRECTORY ${OUT}/sheets)
set(workdir ${DATA})
expect("worksheet without a display" "${no_display}" 0 "sheets/coded\\.pdf\nCode: 3J99ZH\n"
    --worksheet ${OUT}/sheets/coded.pdf --code 3j99zh --count 2)
file(SIZE ${OUT}/sheets/coded.pdf size)
if(size LESS 10000)
    message(SEND_ERROR "worksheet: ${size} bytes is no worksheet")
endif()
file(READ ${OUT}/sheets/coded.pdf head LIMIT 4)
if(NOT "${head}" MATCHES "^%PDF")
    message(SEND_ERROR "worksheet: not a PDF: ${head}")
endif()
expect("worksheet without a code" "${no_display}" 0 "Code: [2-9A-HJ-NP-Z]+\n"
    --worksheet ${OUT}/sheets/random.pdf)
expect("plain number code" "${no_display}" 0 "Code: 4711\n"
    --worksheet ${OUT}/sheets/number.pdf --code 4711 --count 1)
# The marking, without any display: a report that is none is named on the error stream and
# skipped, and the summary is written all the same.
file(WRITE ${OUT}/sheets/nonsense.csv "Name,Nobody\r\nnothing else\r\n")
expect("marking without a display" "${no_display}" 0 "summary\\.csv
.*nonsense\\.csv: .*no code"
    --mark ${OUT}/sheets/summary.csv ${OUT}/sheets/nonsense.csv)
file(READ ${OUT}/sheets/summary.csv summary)
if(NOT "${summary}" MATCHES "nonsense\\.csv")
    message(SEND_ERROR "marking: the summary does not name the broken report:\n${summary}")
endif()
# Without the data the worksheet is not written, and the program says where it looked.
set(workdir ${OUT}/sheets)
expect("worksheet without data" "${no_display}" 1 "circuits" --worksheet nodata.pdf)
if(EXISTS ${OUT}/sheets/nodata.pdf)
    message(SEND_ERROR "worksheet without data: a file was left")
endif()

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
