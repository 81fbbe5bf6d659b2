# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line, run for real:
# cmake -DPROGRAM=... -DVERSION=... -DDATA=... -DOUT=... -P this file.
# --help and --version must answer without a display; anything else unknown is refused, with or
# without one; a worksheet is written without one.

# A runtime folder, as every login session has: without one Qt warns on each start of an
# application with a window library, offscreen too.
set(runtime ${OUT}/runtime)
file(MAKE_DIRECTORY ${runtime})
file(CHMOD ${runtime} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Runs the program; ENV is a list of cmake -E env arguments.
function(expect name env status output_regex)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env XDG_RUNTIME_DIR=${runtime} ${env} ${PROGRAM} ${ARGN}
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
# No display, with the X11 platform chosen, as a desktop's settings may carry into a terminal
# without one (ssh, a text console).
set(no_display_xcb --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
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

# What needs no window works without a display, whatever platform is chosen; the window itself
# says which display is missing, once, and ends with 1 instead of Qt's abort.
foreach(display no_display no_display_xcb)
    expect("--version, ${display}" "${${display}}" 0 "^phasorama ${version_regex}\n$" --version)
    expect("--help, ${display}" "${${display}}" 0 "^Usage: [^\n]*phasorama \\[options\\]\n"
        --help)
    expect("--help-all lists Qt's options, ${display}" "${${display}}" 0
        "--help-all.*-platform <platformName\\[:options\\]>" --help-all)
    expect("-platform xcb --help, ${display}" "${${display}}" 0 "-h, --help" -platform xcb --help)
    expect("-display --version, ${display}" "${${display}}" 0 "^phasorama ${version_regex}\n$"
        -display :987654 --version)
endforeach()
# As root in a container, without a runtime folder: Qt's remark on it is not the answer's.
expect("--version without a runtime folder" "${no_display};--unset=XDG_RUNTIME_DIR" 0
    "^phasorama ${version_regex}\n$" --version)
expect("the window without a display" "${no_display}" 1
    "^phasorama: There is no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\\.\n$")
expect("the window without an X11 display" "${no_display_xcb}" 1
    "^phasorama: There is no display to open the window on: DISPLAY is not set\\.\n$")
# A display that no server answers: the same, naming it.
expect("the window on a display no server answers"
    "--unset=WAYLAND_DISPLAY;DISPLAY=:987654;QT_QPA_PLATFORM=xcb" 1
    "^phasorama: The display :987654 cannot be opened to show the window\\.\n$")
# A platform named that is not installed fails for its own reason, whatever display is set: Qt's
# account of it is told, not a display's.
foreach(display_set "--unset=DISPLAY" "DISPLAY=:987654")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env XDG_RUNTIME_DIR=${runtime} --unset=WAYLAND_DISPLAY
            ${display_set} QT_QPA_PLATFORM=nosuchplatform ${PROGRAM}
        WORKING_DIRECTORY ${workdir}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 20)
    if("${result}" STREQUAL "0" OR NOT "${err}" MATCHES "platform plugin \"nosuchplatform\""
       OR "${err}" MATCHES "phasorama: ")
        message(SEND_ERROR "unknown platform, ${display_set}: status ${result}\n${out}${err}")
    endif()
endforeach()
expect("the window with a code without a display" "${no_display_xcb}" 1
    "^phasorama: There is no display to open the window on: DISPLAY is not set\\.\n$"
    --code 4711)

# Refused the same with a display and without, before any window or display is looked for.
foreach(display no_display no_display_xcb offscreen)
    expect("unknown option, ${display}" "${${display}}" 1 "^phasorama: Unknown option 'bogus'\\.\n$"
        --bogus)
    expect("mistyped code, ${display}" "${${display}}" 1
        "^phasorama: \"3J99ZX\" is not an exercise code\\. A character is mistyped" --code 3J99ZX)
    # The name is taken out before the platform can take it; a lone --name is still refused, and
    # only the name's own words go.
    expect("--name without a value, ${display}" "${${display}}" 1
        "^phasorama: Missing value after '--name'\\.\n$" --name)
    expect("-name with a stray argument, ${display}" "${${display}}" 1
        "^phasorama: Unexpected argument 'stray'\\.\n$" -name "Jana Nowak" stray)
    expect("--name= with a bad code, ${display}" "${${display}}" 1
        "^phasorama: \"3J99ZX\" is not an exercise code" --name=Jana --code 3J99ZX)
endforeach()
expect("code too long" "${no_display}" 1 "A code has six characters" --code 3J99ZHH)
# A code is read as it is typed: a sign is no separator, and a long paste is quoted only in part.
expect("code with a minus" "${no_display}" 1 "\"-4711\" is not an exercise code\\. A code has no sign"
    --code -4711)
expect("code with a trailing hyphen" "${no_display}" 1 "A code has no sign" --code 3J99ZH-)
expect("code with a letter of another script" "${no_display}" 1
    "\"Ä\" is not part of a code" --code ABÄCDE)
string(REPEAT "K" 40 forty)
string(REPEAT "K" 100000 pasted)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_display} ${PROGRAM} --code ${pasted}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
string(LENGTH "${out}${err}" length)
if(NOT result EQUAL 1 OR NOT "${err}" MATCHES "\"${forty}…\" is not an exercise code" OR
   length GREATER 400)
    message(SEND_ERROR "long code: status ${result}, ${length} characters of output:\n${err}")
endif()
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
expect("worksheet without an X11 display" "${no_display_xcb}" 0 "sheets/xcb\\.pdf\nCode: 4711\n"
    --worksheet ${OUT}/sheets/xcb.pdf --code 4711 --count 1)
expect("worksheet without a code" "${no_display}" 0 "Code: [2-9A-HJ-NP-Z]+\n"
    --worksheet ${OUT}/sheets/random.pdf)
expect("plain number code" "${no_display}" 0 "Code: 4711\n"
    --worksheet ${OUT}/sheets/number.pdf --code 4711 --count 1)
expect("code in fullwidth forms" "${no_display}" 0 "Code: 3J99ZH\n"
    --worksheet ${OUT}/sheets/wide.pdf --code ３Ｊ９９ＺＨ --count 1)
expect("code in Arabic-Indic digits" "${no_display}" 0 "Code: 4711\n"
    --worksheet ${OUT}/sheets/arabic.pdf --code ٤٧١١ --count 1)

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
expect("the window without a display in German" "${german}" 1
    "^phasorama: Es gibt keine Anzeige, auf der sich das Fenster öffnen ließe: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt\\.\n$")
expect("the window on a display no server answers, in German"
    "${german};DISPLAY=:987654;QT_QPA_PLATFORM=xcb" 1
    "^phasorama: Die Anzeige :987654 lässt sich nicht öffnen, um das Fenster zu zeigen\\.\n$")
