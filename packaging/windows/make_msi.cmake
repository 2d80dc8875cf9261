# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Windows Installer package with wixl (msitools): the program
# stripped as the other packages carry it, its licence, the third-party
# notices and what the description names BESIDE them (the icon...), gathered
# in FILES with the package's DESCRIPTION (wixl takes the files from
# there), at VERSION into MSI. The build runs it for the target
# rettangolo_msi through packaging/windows/make_msi.cmake in the build tree,
# which names every input unless given otherwise: with -DVERSION=... and
# -DMSI=..., the package of another version; with another -DLICENSE=..., a
# package of the same version built anew (the tests).
foreach(input WIXL MSIBUILD FAKETIME TITLE MANUFACTURER STRIP SOURCE_DATE_EPOCH PROGRAM LICENSE NOTICES DESCRIPTION BESIDE FILES VERSION MSI)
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

# The product and package codes, made from the contents: the version and
# every file the package is made of (name-based UUIDs under the upgrade
# code).
file(GLOB inputs LIST_DIRECTORIES false RELATIVE ${FILES} ${FILES}/*)
list(SORT inputs)
set(contents "${VERSION}")
foreach(file IN LISTS inputs)
    file(SHA256 ${FILES}/${file} sum)
    string(APPEND contents " ${file}=${sum}")
endforeach()
string(SHA256 contents "${contents}")
set(upgrade_code 7931A903-580C-4350-A06E-5FEEE827C2E0)
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${contents}" TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE ${upgrade_code} NAME "package ${contents}" TYPE SHA1 UPPER)

# The files' times in the package's cabinet are the build's date.
foreach(file IN LISTS inputs)
    execute_process(COMMAND touch -d @${SOURCE_DATE_EPOCH} ${FILES}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# wixl draws the package code at random and dates the package now: the
# summary is written again with the package code and the build's date.
set(at_the_build_date ${FAKETIME} @${SOURCE_DATE_EPOCH})
get_filename_component(description ${DESCRIPTION} NAME)
execute_process(COMMAND ${at_the_build_date} ${WIXL} --arch x64 --define VERSION=${VERSION}
                        --define SIZE=${kib} --define PRODUCT_CODE=${product_code}
                        --output ${MSI} ${FILES}/${description}
                COMMAND_ERROR_IS_FATAL ANY)
# wixl leaves out that the upgrade's highest version is included (0x200):
# then the same version built anew would not replace the installed one.
execute_process(COMMAND ${at_the_build_date} ${MSIBUILD} ${MSI}
                        -q "DELETE FROM `Upgrade` WHERE `ActionProperty` = 'OLDER_OR_SAME_FOUND'"
                        -q "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMin`, `VersionMax`, `Attributes`, `ActionProperty`) VALUES ('{${upgrade_code}}', '0.0.0', '${VERSION}', 768, 'OLDER_OR_SAME_FOUND')"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${at_the_build_date} ${MSIBUILD} ${MSI}
                        -s "${TITLE} ${VERSION}" "${MANUFACTURER}" "x64;1040" "{${package_code}}"
                COMMAND_ERROR_IS_FATAL ANY)
