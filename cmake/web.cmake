# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program in the browser, built with emscripten against a static Qt for
# WebAssembly (scripts/web-qt.sh).
#
# The program's own code throws and catches C++ exceptions (a box that holds
# no number), and Qt for WebAssembly is built with exception catching off;
# every target here compiles with exceptions on, and the programs link with
# catching on. The throw and its catch are both in the program's code, never
# across the toolkit's frames.
add_compile_options(-fexceptions)

# Emscripten 3.1.6's libc++ has C++20 coroutines' library under
# std::experimental only (runtime/coroutine.h); its clang 14 takes it from
# there and warns that LLVM 15 will not, the toolchain that brings
# <coroutine> to it.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Size before speed: the program and the Qt under it (scripts/web-qt.sh)
# are compiled for size, and the program is linked through binaryen's size
# passes, which also drop the code nothing calls. Off only for the
# benchmark's "as before" build (the page as it was built before that).
option(RETTANGOLO_WEB_SIZE_FIRST "Compile and link the page's program for size" ON)
if(RETTANGOLO_WEB_SIZE_FIRST)
    set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
    set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
    add_link_options($<$<CONFIG:Release>:-Oz>)
endif()

# Links TARGET as a page's program: catching C++ exceptions. Nothing in the
# program waits inside a nested event loop (a message box is a step a handler
# awaits), so it needs no Asyncify. Its JavaScript makes no code from text
# (no eval, no new Function: the page's security policy runs none). The
# settings go last on the link line, after Qt's own, so that they hold.
function(rettangolo_link_for_the_browser target)
    target_link_libraries(${target} PRIVATE -fexceptions -sDISABLE_EXCEPTION_CATCHING=0
        -sDYNAMIC_EXECUTION=0)
endfunction()

cmake_path(SET RETTANGOLO_PAGE_SOURCES NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../web)

# Puts a program's page together in PAGE_DIR, ready to serve: index.html with
# TITLE and the size of the program's .wasm (for the loading progress), the
# loader and its style, the program's .js and .wasm and their gzip and brotli copies (for
# servers that send files precompressed), and COPIES, as source=name pairs. BODY: a file
# whose HTML goes into the page's body after the program's screen. OFFLINE: an
# installable page that starts without a network after one visit (a web app
# manifest and a service worker).
function(rettangolo_add_page target page_dir title)
    cmake_parse_arguments(PARSE_ARGV 3 page "OFFLINE" "BODY;WINDOW;BUDGET" "COPIES")
    set(sources ${RETTANGOLO_PAGE_SOURCES})
    find_program(RETTANGOLO_GZIP gzip)
    find_program(RETTANGOLO_BROTLI brotli REQUIRED)
    set(pairs ${sources}/loader.js=loader.js ${sources}/loader.css=loader.css ${page_COPIES})
    set(copied)
    foreach(pair IN LISTS pairs)
        string(REGEX REPLACE "=.*" "" source ${pair})
        list(APPEND copied ${source})
    endforeach()
    # One argument for the script: the pairs joined by "|".
    list(JOIN pairs "|" copies)
    add_custom_command(OUTPUT ${page_dir}/index.html
        COMMAND ${CMAKE_COMMAND}
            -DPAGE_IN=${sources}/index.html.in
            -DPAGE_DIR=${page_dir}
            -DPROGRAM=$<TARGET_FILE:${target}>
            "-DCOPIES=${copies}"
            "-DTITLE=${title}"
            -DGZIP=${RETTANGOLO_GZIP}
            -DBROTLI=${RETTANGOLO_BROTLI}
            -DOFFLINE=$<$<BOOL:${page_OFFLINE}>:${sources}>
            -DBODY=${page_BODY}
            "-DWINDOW=${page_WINDOW}"
            "-DBUDGET=${page_BUDGET}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_page.cmake
        DEPENDS ${target} ${sources}/index.html.in ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_page.cmake ${copied}
            ${sources}/manifest.webmanifest.in ${sources}/service-worker.js.in ${page_BODY}
        COMMENT "Putting the page of ${target} together in ${page_dir}"
        VERBATIM)
    add_custom_target(${target}_page ALL DEPENDS ${page_dir}/index.html)
endfunction()
