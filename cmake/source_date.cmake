# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The time every file the build makes says it was made, so that two builds
# of one source give the same bytes: SOURCE_DATE_EPOCH when the environment
# gives it at configure time (the scripts give the last commit's), else this
# version's release date at midnight UTC, as a Debian build takes it from
# the changelog.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(RETTANGOLO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    if(NOT RETTANGOLO_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "RETTANGOLO_RELEASE_DATE is not YYYY-MM-DD: ${RETTANGOLO_RELEASE_DATE}")
    endif()
    # Days since 1970-01-01 of a date of the Gregorian calendar, years from
    # March so that the leap day comes last.
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR RETTANGOLO_SOURCE_DATE_EPOCH "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
endif()
