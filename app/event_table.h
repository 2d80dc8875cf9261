// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <QEvent>
#include <QObject>
#include <vector>

class Form1;
namespace runtime {
class Steps;
}
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

// Routes each user event of the form to its handler, and catches what a
// handler raises: the error is reported and the program goes on. Every event
// not in the table is left to the control's own behaviour. Whoever made the
// form holds its table (main.cpp, a test's fixture), for no longer than the
// form.
class EventTable : public QObject
{
    Q_OBJECT

public:
    using ClickHandler = void (*)(Form1 &);
    using StepsHandler = runtime::Steps (*)(Form1 &);
    using KeyPressHandler = void (*)(Form1 &, std::int16_t &KeyAscii);
    using MouseHandler = void (*)(Form1 &, std::int16_t Button, std::int16_t Shift, float X,
                                  float Y);

    // The table: one handler per row, by the names the program gives them.
    struct Handlers
    {
        ClickHandler Command1_Click;
        ClickHandler Command2_Click;
        StepsHandler copy_Click;
        KeyPressHandler text1_KeyPress;
        KeyPressHandler text2_KeyPress;
        MouseHandler Form_MouseMove;
        MouseHandler Form_MouseUp;
        MouseHandler Label3_MouseMOve;
        MouseHandler Label4_MouseUp;
        MouseHandler List1_MouseDown;
    };
    // The program's own handlers.
    static Handlers programHandlers();

    explicit EventTable(Form1 &form, const Handlers &handlers = programHandlers());

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class MouseEvent
    {
        Down,
        Up,
        Move,
    };
    struct KeyPressRoute
    {
        QObject *source;
        KeyPressHandler handler;
    };
    struct MouseRoute
    {
        QObject *source;
        MouseEvent event;
        MouseHandler handler;
    };

    bool keyPress(KeyPressHandler handler, QObject *box, QKeyEvent *event);
    bool inputMethod(KeyPressHandler handler, QInputMethodEvent *event);
    QString typed(KeyPressHandler handler, const QString &characters);
    void mouse(MouseHandler handler, const QMouseEvent *event);
    // A handler of a click, or one that waits for message boxes on a click.
    template <typename Handler> void click(Handler handler);

    template <typename Call> void run(Call call);

    Form1 &m_form;
    std::vector<KeyPressRoute> m_keyPresses;
    std::vector<MouseRoute> m_mouse;
};
