// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// map_timer <title> <program> [arguments...]
//
// Starts the program and waits, on the X server in DISPLAY, for the
// MapNotify of a top-level window named <title>. Prints the milliseconds from
// exec to that event and the program's VmRSS in KiB 300 ms later, then ends
// the program. Without a window manager, top-level windows are children of
// the root window, so SubstructureNotify on the root sees them being mapped.

#include "top_level_windows.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_timer <title> <program> [arguments...]\n");
        return 2;
    }
    Display *display = watchTopLevelWindows("map_timer");
    if (!display)
        return 2;

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(30);
    double milliseconds = -1;
    while (milliseconds < 0 && std::chrono::steady_clock::now() < deadline) {
        if (!XPending(display)) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && hasTitle(display, event.xmap.window, argv[1]))
            milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long rss = residentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (milliseconds < 0) {
        std::fprintf(stderr, "map_timer: no window named %s was mapped\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %ld\n", milliseconds, rss);
    return 0;
}
