# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes PHASORAMA_DATA_FILE_LIST, the files the program reads from its data folder, one a line,
# for tools/check-install.sh: read from the kind table and the data file names in the engine's
# headers, with the help texts of every language in PHASORAMA_LANGUAGES, so that a new kind's
# diagram or a new language's help is checked without another list. The data tests hold
# this list to what the engine itself names.

set(_kinds_header "${CMAKE_CURRENT_LIST_DIR}/../engine/include/phasorama/kinds.h")
set(_names_header "${CMAKE_CURRENT_LIST_DIR}/../engine/include/phasorama/data_files.h")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${_kinds_header}" "${_names_header}")

file(READ "${_names_header}" _names)
function(_phasorama_name constant out)
    if(NOT _names MATCHES "${constant} = \"([^\"]+)\"")
        message(FATAL_ERROR "data_files.h names no ${constant}")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
_phasorama_name(kDiagramFolder _folder)
_phasorama_name(kDiagramExtension _extension)
_phasorama_name(kRightPicture _right)
_phasorama_name(kWrongPicture _wrong)
_phasorama_name(kElectronicsHelp _electronics)
_phasorama_name(kProgramHelp _program)
_phasorama_name(kHelpExtension _help_extension)

# Each row starts with its kind and its translatable texts; the first plain text after them is
# the picture name. A row written otherwise is missed, and the data tests say so.
file(READ "${_kinds_header}" _kinds)
set(_blank "[ \t\r\n]*")
set(_text "\"[^\"]*\"")
string(REGEX MATCHALL
    "KindInfo{${_blank}CircuitKind::[A-Za-z]+,(${_blank}PHASORAMA_TRANSLATABLE\\(${_text},${_blank}${_text}\\),)*${_blank}\"[^\"]+\""
    _rows "${_kinds}")
if(NOT _rows)
    message(FATAL_ERROR "no rows found in kinds.h")
endif()

set(_list "")
foreach(_row IN LISTS _rows)
    string(REGEX REPLACE ".*\"([^\"]+)\"$" "\\1" _picture "${_row}")
    string(APPEND _list "${_folder}/${_picture}${_extension}\n")
endforeach()
string(APPEND _list "${_right}\n${_wrong}\n")
foreach(_stem IN ITEMS "${_electronics}" "${_program}")
    string(APPEND _list "${_stem}${_help_extension}\n")
    foreach(_language IN LISTS PHASORAMA_LANGUAGES)
        string(APPEND _list "${_stem}_${_language}${_help_extension}\n")
    endforeach()
endforeach()

set(PHASORAMA_DATA_FILE_LIST "${PROJECT_BINARY_DIR}/data_files.txt")
file(CONFIGURE OUTPUT "${PHASORAMA_DATA_FILE_LIST}" CONTENT "${_list}" @ONLY)
