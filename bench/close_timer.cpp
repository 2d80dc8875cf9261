// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// close_timer <title> <program> [arguments...]
//
// Starts the program on the X server in DISPLAY, waits for the MapNotify of
// a top-level window named <title> and 300 ms more (its first frame), then
// asks the window to close as a window manager's close button does (the
// WM_DELETE_WINDOW message of WM_PROTOCOLS). Prints the milliseconds from
// that request to the end of the program's process. Without a window
// manager, top-level windows are children of the root window, so
// SubstructureNotify on the root sees them being mapped.

#include "top_level_windows.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

Window waitForWindow(Display *display, const char *title)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!XPending(display)) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && hasTitle(display, event.xmap.window, title))
            return event.xmap.window;
    }
    return None;
}

void requestClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: close_timer <title> <program> [arguments...]\n");
        return 2;
    }
    Display *display = watchTopLevelWindows("close_timer");
    if (!display)
        return 2;

    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    const Window window = waitForWindow(display, argv[1]);
    if (window == None) {
        std::fprintf(stderr, "close_timer: no window named %s was mapped\n", argv[1]);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto asked = std::chrono::steady_clock::now();
    requestClose(display, window);
    // The program has 10 s to end; past that it is ended and reported.
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - asked < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    XCloseDisplay(display);
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::fprintf(stderr, "close_timer: %s still ran 10 s after the close request\n", argv[2]);
        return 1;
    }
    std::printf("%.2f\n", milliseconds);
    return 0;
}
