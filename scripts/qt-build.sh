#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# qt-build.sh WORK PREFIX CONFIGURE-ARGUMENTS...: configures the qtbase source
# unpacked in WORK/qtbase with CONFIGURE-ARGUMENTS (Qt's options, then -- and
# CMake's), builds it with Ninja in WORK/build, installs it into PREFIX, marks
# PREFIX complete and removes WORK. On a failed configure it shows the end of
# the log.
set -euo pipefail
work=$1 prefix=$2
shift 2
mkdir "$work/build"
(cd "$work/build" && ../qtbase/configure -prefix "$prefix" "$@" >configure.log ||
    { tail -n 60 configure.log; exit 1; })
cmake --build "$work/build" --parallel
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
