// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "event_table.h"
#include "form1.h"

#include <QPoint>

class QWindow;

// The real window with its event table (the program's handlers, or those
// given), shown on the test's platform, in the program's style and language.
struct FormFixture
{
    explicit FormFixture(const EventTable::Handlers &handlers = EventTable::programHandlers());

    QWindow *window() const;
    // Where a point of a control lies in the window, menu bar included; the
    // control's centre by default.
    QPoint at(const QWidget *control, QPoint local = {-1, -1}) const;

    // What the program tells the toolkit before its window opens (style,
    // language, icon), told once per test program, before the form is made.
    struct ProjectRecordOnce
    {
        ProjectRecordOnce();
    } projectRecord;
    Form1 form;
    EventTable events;
};

// Counts the beeps while it lives, instead of sounding them.
class BeepCounter
{
public:
    BeepCounter();
    ~BeepCounter();
    BeepCounter(const BeepCounter &) = delete;
    BeepCounter &operator=(const BeepCounter &) = delete;

    int count() const { return m_count; }

private:
    int m_count = 0;
};
