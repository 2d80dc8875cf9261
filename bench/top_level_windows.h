// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the start-up and shutdown timers share: watching the X server in
// DISPLAY for top-level windows, and knowing one by its title. Without a
// window manager, top-level windows are children of the root window, so
// SubstructureNotify on the root sees them being mapped.

#include <cstdio>
#include <cstring>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The display, watched for the root window's children; null (and a line on
// standard error, under the timer's name) when there is none.
inline Display *watchTopLevelWindows(const char *timer)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", timer);
        return nullptr;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    return display;
}

inline bool hasTitle(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}
