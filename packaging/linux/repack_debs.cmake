# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack once the Debian packages are made: each is packed again by
# dpkg-deb, as Debian's own packages are packed, in a fixed order, its times
# no later than SOURCE_DATE_EPOCH, owned by root, its folders 0755 and its
# archive members 0644 whatever the umask. The debugging symbols' package
# comes out of CPack with its md5sums naming the folder it was staged in (so
# dpkg --verify never checks the symbols) and with no documentation; it is
# mended as Debian's own -dbgsym packages are: its documentation a link to
# the program's package's (which it depends on at the same version), the
# symbols readable, not executable, and md5sums of the files it holds.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.d?deb$")
        continue()
    endif()
    get_filename_component(name ${package} NAME)
    set(root ${CPACK_TOPLEVEL_DIRECTORY}/mended/${name})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${root} COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "_.*" "" package_name ${name})
    if(package_name MATCHES "-dbgsym$")
        string(REGEX REPLACE "-dbgsym$" "" program_package ${package_name})
        file(MAKE_DIRECTORY ${root}/usr/share/doc)
        file(CREATE_LINK ${program_package} ${root}/usr/share/doc/${package_name} SYMBOLIC)
        file(GLOB_RECURSE symbols LIST_DIRECTORIES false RELATIVE ${root} ${root}/usr/lib/debug/*)
        list(SORT symbols)
        set(md5sums "")
        foreach(file IN LISTS symbols)
            file(CHMOD ${root}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
            file(MD5 ${root}/${file} sum)
            string(APPEND md5sums "${sum}  ${file}\n")
        endforeach()
        file(WRITE ${root}/DEBIAN/md5sums "${md5sums}")
    endif()
    # Folders as Debian packs them, whatever the umask they were made with.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true ${root}/*)
    foreach(entry IN LISTS entries ITEMS ${root})
        if(IS_DIRECTORY ${entry} AND NOT IS_SYMLINK ${entry})
            file(CHMOD ${entry} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                 GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
    file(GLOB control LIST_DIRECTORIES false ${root}/DEBIAN/*)
    file(CHMOD ${control} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${root} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
