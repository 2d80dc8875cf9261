# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Windows Installer package with wixl (msitools): the program
# stripped as the other packages carry it, its licence, the third-party
# notices and what the description names BESIDE them (the icon...), gathered
# in FILES with the package's DESCRIPTION (wixl takes the files from
# there), at VERSION into MSI. The build runs it for the target
# rettangolo_msi through packaging/windows/make_msi.cmake in the build tree,
# which names every input; given -DVERSION=... and -DMSI=..., that one
# makes the package of another version (the upgrade test).
foreach(input WIXL STRIP SOURCE_DATE_EPOCH PROGRAM LICENSE NOTICES DESCRIPTION BESIDE FILES VERSION MSI)
    if(NOT DEFINED ${input})
        message(FATAL_ERROR "make_msi.cmake: ${input} not given")
    endif()
endforeach()

file(REMOVE_RECURSE ${FILES})
file(MAKE_DIRECTORY ${FILES})
# The stripped program says the build's date, as CPack's does.
set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
execute_process(COMMAND ${STRIP} -o ${FILES}/rettangolo.exe ${PROGRAM} COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${LICENSE} ${FILES}/LICENSE.txt)
file(COPY_FILE ${NOTICES} ${FILES}/THIRD-PARTY-NOTICES.txt)
file(COPY ${DESCRIPTION} ${BESIDE} DESTINATION ${FILES})

# What the installed files take, in KiB, for the list of installed programs.
set(bytes 0)
foreach(file rettangolo.exe LICENSE.txt THIRD-PARTY-NOTICES.txt)
    file(SIZE ${FILES}/${file} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kib "(${bytes} + 1023) / 1024")

get_filename_component(description ${DESCRIPTION} NAME)
execute_process(COMMAND ${WIXL} --arch x64 --define VERSION=${VERSION} --define SIZE=${kib}
                        --output ${MSI} ${FILES}/${description}
                COMMAND_ERROR_IS_FATAL ANY)
