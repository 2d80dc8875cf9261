#pragma once

#include "event_table.h"
#include "form1.h"

#include <QPoint>

class QWindow;

// The real window with its event table, shown on the test's platform.
struct FormFixture
{
    FormFixture();

    QWindow *window() const;
    // Where a point of a control lies in the window, menu bar included; the
    // control's centre by default.
    QPoint at(const QWidget *control, QPoint local = {-1, -1}) const;

    Form1 form;
    EventTable events{form};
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
