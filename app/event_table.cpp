// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "event_table.h"

#include "area_perimeter.h"
#include "beep.h"
#include "credits.h"
#include "digit_entry.h"
#include "error_report.h"
#include "form1.h"
#include "form_surface.h"
#include "graphical_button.h"
#include "message_box.h"
#include "pointer_feedback.h"
#include "random_data.h"

#include <optional>
#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace {

constexpr float twipsPerPixel = 15.0f;
constexpr std::int16_t unrepresentable = 63; // "?", as for any character a code cannot hold

std::int16_t keyAscii(char32_t character)
{
    if (character > 0xFFFF)
        return unrepresentable;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(character));
}

// The characters a key press types: none for the keys that move the focus or
// delete (on X, Delete carries the text "\x7f" although it types nothing).
// Backspace, Enter and Escape type their control characters, as the desktop
// window systems say; a browser names these keys instead and gives them no
// text.
QString charactersOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        return event->text();
    }
}

std::int16_t shiftState(Qt::KeyboardModifiers modifiers)
{
    std::int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

// Left, right and middle have the same bits as the handlers' Button argument.
std::int16_t buttonState(Qt::MouseButtons buttons)
{
    return static_cast<std::int16_t>(buttons &
                                     (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

} // namespace

EventTable::Handlers EventTable::programHandlers()
{
    return {
        .Command1_Click = ::Command1_Click,
        .Command2_Click = ::Command2_Click,
        .copy_Click = ::copy_Click,
        .text1_KeyPress = ::text1_KeyPress,
        .text2_KeyPress = ::text2_KeyPress,
        .Form_MouseMove = ::Form_MouseMove,
        .Form_MouseUp = ::Form_MouseUp,
        .Label3_MouseMOve = ::Label3_MouseMOve,
        .Label4_MouseUp = ::Label4_MouseUp,
        .List1_MouseDown = ::List1_MouseDown,
    };
}

EventTable::EventTable(Form1 &form, const Handlers &handlers) : m_form(form)
{
    connect(form.Command1(), &QAbstractButton::clicked, this,
            [this, handler = handlers.Command1_Click] { click(handler); });
    connect(form.Command2(), &QAbstractButton::clicked, this,
            [this, handler = handlers.Command2_Click] { click(handler); });
    connect(form.copy(), &QAction::triggered, this,
            [this, handler = handlers.copy_Click] { click(handler); });

    m_keyPresses = {
        {form.Text1(), handlers.text1_KeyPress},
        {form.Text2(), handlers.text2_KeyPress},
    };
    m_mouse = {
        {form.surface(), MouseEvent::Move, handlers.Form_MouseMove},
        {form.surface(), MouseEvent::Up, handlers.Form_MouseUp},
        {form.Label3(), MouseEvent::Move, handlers.Label3_MouseMOve},
        {form.Label4(), MouseEvent::Up, handlers.Label4_MouseUp},
        {form.List1()->viewport(), MouseEvent::Down, handlers.List1_MouseDown},
    };

    for (const KeyPressRoute &route : m_keyPresses)
        route.source->installEventFilter(this);
    for (const MouseRoute &route : m_mouse)
        route.source->installEventFilter(this);
}

bool EventTable::eventFilter(QObject *watched, QEvent *event)
{
    std::optional<MouseEvent> mouseEvent;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        for (const KeyPressRoute &route : m_keyPresses) {
            if (route.source != watched)
                continue;
            if (event->type() == QEvent::KeyPress)
                return keyPress(route.handler, watched, static_cast<QKeyEvent *>(event));
            return inputMethod(route.handler, static_cast<QInputMethodEvent *>(event));
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mouseEvent = MouseEvent::Down;
        break;
    case QEvent::MouseButtonRelease:
        mouseEvent = MouseEvent::Up;
        break;
    case QEvent::MouseMove:
        mouseEvent = MouseEvent::Move;
        break;
    default:
        return false;
    }
    for (const MouseRoute &route : m_mouse) {
        if (route.source == watched && route.event == *mouseEvent)
            mouse(route.handler, static_cast<QMouseEvent *>(event));
    }
    return false; // the control still does what it always does with the mouse
}

// One key-press event per character typed. What the handler leaves in
// KeyAscii is what the box receives; 0 drops the character.
bool EventTable::keyPress(KeyPressHandler handler, QObject *box, QKeyEvent *event)
{
    const QString characters = charactersOf(event);
    if (characters.isEmpty())
        return false;
    const QString received = typed(handler, characters);
    if (received == characters)
        return false;
    if (!received.isEmpty())
        static_cast<QLineEdit *>(box)->insert(received);
    return true;
}

// Text an input method commits counts as typed, character by character.
bool EventTable::inputMethod(KeyPressHandler handler, QInputMethodEvent *event)
{
    const QString characters = event->commitString();
    if (characters.isEmpty())
        return false;
    const QString received = typed(handler, characters);
    if (received != characters)
        event->setCommitString(received, event->replacementStart(), event->replacementLength());
    return false;
}

// Characters that come at once (an input method's text, a device keyboard's
// insertion) are refused with one beep at most.
QString EventTable::typed(KeyPressHandler handler, const QString &characters)
{
    const runtime::OneBeep oneBeep;
    QString received;
    for (const char32_t character : characters.toUcs4()) {
        std::int16_t KeyAscii = keyAscii(character);
        const std::int16_t before = KeyAscii;
        run([&] { handler(m_form, KeyAscii); });
        if (KeyAscii == before && character > 0xFFFF)
            received += QString::fromUcs4(&character, 1);
        else if (KeyAscii != 0)
            received += QChar(static_cast<char16_t>(KeyAscii));
    }
    return received;
}

void EventTable::mouse(MouseHandler handler, const QMouseEvent *event)
{
    const bool moving = event->type() == QEvent::MouseMove;
    const std::int16_t button = buttonState(moving ? event->buttons() : event->button());
    const std::int16_t shift = shiftState(event->modifiers());
    const QPointF where = event->position() * twipsPerPixel;
    run([&] {
        handler(m_form, button, shift, static_cast<float>(where.x()),
                static_cast<float>(where.y()));
    });
}

template <typename Handler> void EventTable::click(Handler handler)
{
    run([&] { handler(m_form); });
}

// Where a handler's errors are caught (a handler that waits for message boxes
// catches its own, see runtime::Steps). The handler has stopped at the
// failing step and kept what it had already changed.
template <typename Call> void EventTable::run(Call call)
{
    try {
        call();
    } catch (...) {
        runtime::reportCurrentException(&m_form);
    }
}
