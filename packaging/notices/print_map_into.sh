#!/bin/sh

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# print_map_into.sh MAP LINK-COMMAND...: runs the link command, which prints
# its link map (wasm-ld's --print-map, as emscripten lets it through) on
# its standard output, into MAP.
map=$1
shift
exec "$@" >"$map"
