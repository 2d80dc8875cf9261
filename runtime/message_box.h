// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coroutine.h"

#include <functional>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <vector>

class QWidget;

namespace runtime {

// The application's title, shown on every message box.
QString applicationTitle();

// Opens a box over `owner` and returns at once: the prompt, one OK button and
// the application's title. The box is application modal: until it is
// dismissed (OK, Return, Escape or its close button) no other window takes
// input. Once dismissed it takes no more input (a window system may still
// hand it a key pressed while it was going), and it deletes itself.
QMessageBox *openMessageBox(QWidget *owner, const QString &prompt,
                            QMessageBox::Icon icon = QMessageBox::NoIcon);

// A message box as one step of a handler:
//     co_await runtime::messageBox(&form, QStringLiteral(" Ciao da"));
// opens the box and goes on with the handler once the pupil has dismissed it,
// in the same turn of the event loop, so nothing the pupil does in between
// can reach the form. A handler whose owner goes away while it waits ends
// there.
class MessageBoxStep
{
public:
    MessageBoxStep(QWidget *owner, QString prompt, QMessageBox::Icon icon);

    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> handler);
    void await_resume() const noexcept {}

private:
    QWidget *m_owner;
    QString m_prompt;
    QMessageBox::Icon m_icon;
};

inline MessageBoxStep messageBox(QWidget *owner, QString prompt,
                                 QMessageBox::Icon icon = QMessageBox::NoIcon)
{
    return {owner, std::move(prompt), icon};
}

// What a handler that waits for message boxes returns. It starts at once,
// runs to its first box, and goes on each time a box is dismissed. The
// handler's first parameter is the window its errors are reported over: an
// error it raises, before or after a box, is reported there and the program
// goes on.
class Steps
{
public:
    class promise_type
    {
    public:
        template <typename... Rest>
        explicit promise_type(QWidget &owner, Rest &...) : m_owner(&owner)
        {
        }

        Steps get_return_object() noexcept { return {}; }
        coro::suspend_never initial_suspend() const noexcept { return {}; }
        coro::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const;

    private:
        QWidget *m_owner;
    };
};

// The program's message boxes, as a whole: tells when one opens and when it
// closes, dismissed or gone with its owner; whether one is open is read off
// the boxes themselves.
class MessageBoxes : public QObject
{
    Q_OBJECT

public:
    static MessageBoxes &instance();

    // Whether a box is on screen, not yet dismissed.
    static bool anyOpen();

signals:
    void opened(QMessageBox *box);
    // Once for each box, as it is dismissed or destroyed undismissed.
    void closed();

private:
    MessageBoxes();
    friend QMessageBox *openMessageBox(QWidget *, const QString &, QMessageBox::Icon);
    friend void whenNoMessageBoxIsOpen(std::function<void()> then);

    void announce(QMessageBox *box);
    void runWhenNoneIsOpen();

    std::vector<std::function<void()>> m_afterTheLast;
};

// Runs `then` once no message box is open: at once if none is, else right
// after the last one is dismissed (or destroyed with its owner) and the
// handler that waited for it has gone on without opening another.
void whenNoMessageBoxIsOpen(std::function<void()> then);

} // namespace runtime
