# The program's identity goes into files of five formats; each has its own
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

function(rettangolo_configure_identity format in out)
    foreach(variable IN LISTS RETTANGOLO_IDENTITY_VARIABLES)
        cmake_language(CALL rettangolo_escape_${format} ${variable} "${${variable}}")
    endforeach()
    configure_file(${in} ${out} @ONLY)
endfunction()
