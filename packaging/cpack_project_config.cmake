# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack for each generator. What CPack runs (the strip of the
# program, the archives) says the build's date, not the packaging's.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_RETTANGOLO_SOURCE_DATE_EPOCH}")
# The zip's file times are written in local time: UTC, wherever it is made.
set(ENV{TZ} "UTC")
# The installer's file name says what it is.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
