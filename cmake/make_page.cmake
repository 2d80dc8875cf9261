# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts a page together in PAGE_DIR: the program (PROGRAM, its .js, and the
# .wasm beside it), COPIES (source=name pairs, joined by "|"), and index.html
# from PAGE_IN with TITLE, the program's name and its .wasm's size. With
# GZIP, each program file gets a gzip copy (gzip -9, no name or time inside:
# the same file gives the same bytes); with BROTLI, a brotli copy too
# (quality 11), a quarter smaller again, for the browsers that take it. With
# OFFLINE (the folder of the templates), the page also gets its manifest and
# its service worker. With WINDOW ("width,height", in page pixels), the
# page's screen tells the program window's size before the program runs.
# With BUDGET ("raw,gzip,brotli", in bytes), a .wasm heavier than any of the
# three stops the build.
#
# The page's address keeps index.html, and with it the manifest, the service
# worker and the licences' texts. Every other file goes into a folder named
# after the build's version, made from the contents of all of them: a file
# there never changes under its address, so a server lets browsers keep it
# for good, and a new build comes with new addresses.
file(REMOVE_RECURSE ${PAGE_DIR})
file(MAKE_DIRECTORY ${PAGE_DIR})
get_filename_component(dir ${PROGRAM} DIRECTORY)
get_filename_component(name ${PROGRAM} NAME_WE)
set(program_files ${dir}/${name}.js ${dir}/${name}.wasm)
file(COPY ${program_files} DESTINATION ${PAGE_DIR})
string(REPLACE "|" ";" COPIES "${COPIES}")
foreach(copy IN LISTS COPIES)
    string(REPLACE "=" ";" pair ${copy})
    list(GET pair 0 source)
    list(GET pair 1 target)
    configure_file(${source} ${PAGE_DIR}/${target} COPYONLY)
endforeach()
foreach(file ${name}.js ${name}.wasm)
    if(GZIP)
        execute_process(COMMAND ${GZIP} -9 -n -k -f ${PAGE_DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(BROTLI)
        execute_process(COMMAND ${BROTLI} -q 11 -k -f ${PAGE_DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
file(SIZE ${PAGE_DIR}/${name}.wasm PAGE_WASM_SIZE)
if(BUDGET)
    string(REPLACE "," ";" BUDGET "${BUDGET}")
    set(over "")
    # Each form and the ending of its file, in the order of the budget.
    set(forms raw gzip brotli)
    set(endings "" .gz .br)
    foreach(kind ending IN ZIP_LISTS forms endings)
        list(POP_FRONT BUDGET most)
        set(file ${PAGE_DIR}/${name}.wasm${ending})
        if(EXISTS ${file})
            file(SIZE ${file} size)
            if(size GREATER most)
                string(APPEND over "\n  ${kind}: ${size} bytes, budget ${most}")
            endif()
        endif()
    endforeach()
    if(over)
        message(FATAL_ERROR "${name}.wasm is past its size budget:${over}")
    endif()
endif()

# The version: the files' contents, and what index.html, the manifest and the
# service worker are made from.
file(GLOB files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(SORT files)
set(contents "${TITLE} ${WINDOW}\n")
foreach(file IN LISTS files ITEMS ${PAGE_IN} ${BODY})
    # Files by their names, never by where the source lies: the same sources
    # give the same version wherever they are built.
    if(IS_ABSOLUTE ${file})
        file(SHA256 ${file} hash)
        get_filename_component(file ${file} NAME)
    else()
        file(SHA256 ${PAGE_DIR}/${file} hash)
    endif()
    string(APPEND contents "${file} ${hash}\n")
endforeach()
if(OFFLINE)
    foreach(template manifest.webmanifest.in service-worker.js.in)
        file(SHA256 ${OFFLINE}/${template} hash)
        string(APPEND contents "${template} ${hash}\n")
    endforeach()
endif()
string(SHA256 PAGE_VERSION "${contents}")
string(SUBSTRING ${PAGE_VERSION} 0 16 PAGE_VERSION)

# Into the version's folder: all but the licences' texts.
set(PAGE_FOLDER ${PAGE_VERSION}/)
file(MAKE_DIRECTORY ${PAGE_DIR}/${PAGE_VERSION})
set(kept_at_the_address)
foreach(file IN LISTS files)
    if(file MATCHES "\\.txt$")
        list(APPEND kept_at_the_address ${file})
    else()
        file(RENAME ${PAGE_DIR}/${file} ${PAGE_DIR}/${PAGE_FOLDER}${file})
    endif()
endforeach()

set(PAGE_PROGRAM ${name})
set(PAGE_HEAD "")
set(PAGE_OFFLINE "")
set(PAGE_BODY "")
set(PAGE_WINDOW "")
if(WINDOW)
    string(REPLACE "," ";" WINDOW "${WINDOW}")
    list(GET WINDOW 0 width)
    list(GET WINDOW 1 height)
    set(PAGE_WINDOW " data-window-width=\"${width}\" data-window-height=\"${height}\"")
endif()
if(BODY)
    file(READ ${BODY} PAGE_BODY)
    string(CONFIGURE "${PAGE_BODY}" PAGE_BODY @ONLY)
endif()
if(OFFLINE)
    set(PAGE_HEAD "<meta name=\"theme-color\" content=\"#333333\">")
    set(PAGE_OFFLINE " data-offline=\"service-worker.js\" data-manifest=\"manifest.webmanifest\"")
endif()
configure_file(${PAGE_IN} ${PAGE_DIR}/index.html @ONLY)

# An installable page that works offline: its web app manifest, and a
# service worker that keeps every file of the page under the build's
# version (a new build, a new version).
if(OFFLINE)
    configure_file(${OFFLINE}/manifest.webmanifest.in ${PAGE_DIR}/manifest.webmanifest @ONLY)
    file(GLOB versioned RELATIVE ${PAGE_DIR} ${PAGE_DIR}/${PAGE_VERSION}/*)
    set(kept manifest.webmanifest ${kept_at_the_address} ${versioned})
    list(FILTER kept EXCLUDE REGEX "\\.(gz|br)$")
    list(SORT kept)
    set(PAGE_FILES "\"./\"")
    foreach(file IN LISTS kept)
        string(APPEND PAGE_FILES ", \"${file}\"")
    endforeach()
    configure_file(${OFFLINE}/service-worker.js.in ${PAGE_DIR}/service-worker.js @ONLY)
endif()
