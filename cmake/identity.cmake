# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's identity goes into files of eight formats; each has its own
# way of quoting, so a school's name with quotes, ampersands or accents
# arrives as written. rettangolo_escape_<format>(OUT TEXT) sets OUT to TEXT
# quoted for the inside of that format's strings;
# rettangolo_configure_identity(FORMAT IN OUT) configures IN into OUT with
# every RETTANGOLO_ identity variable quoted for FORMAT.

set(RETTANGOLO_IDENTITY_VARIABLES
    RETTANGOLO_TITLE RETTANGOLO_DISPLAY_VERSION RETTANGOLO_RELEASE_DATE RETTANGOLO_APP_ID
    RETTANGOLO_CREDITS_CAPTION RETTANGOLO_CREDITS_NAMES RETTANGOLO_CREDITS_STREET
    RETTANGOLO_CREDITS_TOWN)

# Line breaks and tabs as ESCAPE followed by n, r or t.
function(_rettangolo_escape_controls out text escape)
    string(REPLACE "\n" "${escape}n" text "${text}")
    string(REPLACE "\r" "${escape}r" text "${text}")
    string(REPLACE "\t" "${escape}t" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A C++ string literal, UTF-8.
function(rettangolo_escape_cxx out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    _rettangolo_escape_controls(text "${text}" "\\")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A string of a Windows resource script (a quote is doubled).
function(rettangolo_escape_rc out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\"\"" text "${text}")
    _rettangolo_escape_controls(text "${text}" "\\")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# XML character data or an attribute value.
function(rettangolo_escape_xml out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "'" "&apos;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A string value of a desktop entry.
function(rettangolo_escape_desktop out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    _rettangolo_escape_controls(text "${text}" "\\")
    string(REGEX REPLACE "^ " "\\\\s" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A double-quoted NSIS string.
function(rettangolo_escape_nsis out text)
    string(REPLACE "$" "$$" text "${text}")
    string(REPLACE "\"" "$\\\"" text "${text}")
    string(REPLACE "`" "$\\`" text "${text}")
    _rettangolo_escape_controls(text "${text}" "$\\")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text of a manual page (roff), also inside a macro's quoted argument: a
# backslash is the escape \e, a double quote \(dq, and a line that begins
# with the text cannot read as a request (\& in front); a line break is a
# space.
function(rettangolo_escape_man out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "\"" "\\(dq" text "${text}")
    string(REGEX REPLACE "[\r\n\t]+" " " text "${text}")
    set(${out} "\\&${text}" PARENT_SCOPE)
endfunction()

# The value of a field of a Debian control file (the copyright file, the
# changelog's lines): one line, so a line break is a space.
function(rettangolo_escape_deb822 out text)
    string(REGEX REPLACE "[\r\n\t]+" " " text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A single-quoted shell string (a quote ends it, is escaped, and starts it
# again).
function(rettangolo_escape_sh out text)
    string(REPLACE "'" "'\\''" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(rettangolo_configure_identity format in out)
    foreach(variable IN LISTS RETTANGOLO_IDENTITY_VARIABLES)
        cmake_language(CALL rettangolo_escape_${format} ${variable} "${${variable}}")
    endforeach()
    configure_file(${in} ${out} @ONLY)
endfunction()

# DATE (YYYY-MM-DD) as Debian's changelog writes it (RFC 2822), at noon UTC.
function(rettangolo_rfc2822_date out date)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${date}")
    if(NOT matched)
        message(FATAL_ERROR "The release date ${date} is not YYYY-MM-DD")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(day_of_month ${CMAKE_MATCH_3})
    math(EXPR month "1${CMAKE_MATCH_2} - 100")
    math(EXPR day "1${CMAKE_MATCH_3} - 100")
    # The day of the week (Sakamoto's method), 0 for Sunday.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${out} "${weekday_name}, ${day_of_month} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
