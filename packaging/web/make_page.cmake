# Puts a page together in PAGE_DIR: the program (PROGRAM, its .js, and the
# .wasm beside it), COPIES (source=name pairs, joined by "|"), and index.html
# from PAGE_IN with TITLE, the program's name and its .wasm's size. With
# GZIP, each program file gets a gzip copy (gzip -9, no name or time inside:
# the same file gives the same bytes).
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
if(GZIP)
    foreach(file ${name}.js ${name}.wasm)
        execute_process(COMMAND ${GZIP} -9 -n -k -f ${PAGE_DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
file(SIZE ${PAGE_DIR}/${name}.wasm PAGE_WASM_SIZE)
set(PAGE_PROGRAM ${name})
configure_file(${PAGE_IN} ${PAGE_DIR}/index.html @ONLY)
