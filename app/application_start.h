// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <QApplication>

// Starts the toolkit. When it cannot open a window at all (no display to
// connect to), the toolkit would end the program with an abort and a page
// of diagnostics; instead the program says so in one Italian line, with the
// English below it, and ends with status 1.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);

// Shows the program's main window. In a browser the page is the desktop and
// the tab carries the title: the window has no frame of its own and stays
// centred on the page, at its own size, whatever the page's size.
void showMainWindow(QWidget &window);

// Runs the program's start-up STEPS in order. In a browser the program
// shares its thread with the page: there each step is a task of its own,
// run from the event loop, so the browser gets a turn between them; elsewhere
// they run now, one after another.
void startInSteps(std::initializer_list<std::function<void()>> steps);
