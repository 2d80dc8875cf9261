// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include "error_report.h"
#include "program_settings.h"

#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <utility>
#ifdef Q_OS_WASM
#include <QWindow>
#endif

namespace runtime {

namespace {

// Tab and Shift+Tab have nowhere to go in a box of one button; they stay in
// the box, taken as done. (Left unanswered, they go back to the window
// system, and a browser then sends the keyboard out of the program to the
// page, where Return and Escape no longer reach the box.)
class TabStaysInTheBox : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return false;
        event->accept();
        return true;
    }
};

// The width a window manager's title bar needs to show TITLE whole: the
// title in the bold face most of them use, a little larger than the
// program's text, beside the window's icon and its buttons (close, and
// often minimise and maximise), each about as wide as the bar is high. The
// toolkit sizes a box for its text and leaves the title bar only 50 pixels
// beside the title, so a short text ("Ciao da") cut the title to "…".
int titleBarWidth(const QWidget *box, const QString &title)
{
    QFont titleFont = box->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    const QFontMetrics metrics(titleFont);
    const int barHeight = 2 * metrics.height();
    constexpr int iconAndButtons = 4;
    return metrics.horizontalAdvance(title) + iconAndButtons * barHeight + metrics.height();
}

// A box at least as wide as its title bar needs. The toolkit works the box's
// size out from its layout whenever it shows, so the room goes to the text's
// label, the part of the layout that may be as wide as it likes.
void makeRoomForTheTitle(QMessageBox *box)
{
    auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!text || !box->layout())
        return;
    box->layout()->activate();
    const int besideTheText =
        box->layout()->totalMinimumSize().width() - text->minimumSizeHint().width();
    // A label given a minimum width is laid out no narrower than that, but
    // no wider either: only a text narrower than the room is given it, and a
    // longer one keeps the width it needs (and wraps as the toolkit wraps it).
    const int room = titleBarWidth(box, box->windowTitle()) - besideTheText;
    const QSize unwrapped = text->fontMetrics().size(0, text->text());
    if (room > unwrapped.width())
        text->setMinimumWidth(room);
}

} // namespace

QString applicationTitle()
{
    return QString::fromUtf8(ProgramSettings::title);
}

MessageBoxes::MessageBoxes() = default;

MessageBoxes &MessageBoxes::instance()
{
    static MessageBoxes boxes;
    return boxes;
}

bool MessageBoxes::anyOpen()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return qobject_cast<const QMessageBox *>(window) && window->isVisible();
    });
}

// A box is closed when it is dismissed, or when it goes with its owner
// undismissed; whichever comes first is told, the other not. Whether another
// box is open is looked at once that is over (by then a dismissed box is
// off the screen and a destroyed one gone): a handler that goes on after
// this box may open the next one first.
void MessageBoxes::announce(QMessageBox *box)
{
    const auto close = [this] {
        emit closed();
        QMetaObject::invokeMethod(this, &MessageBoxes::runWhenNoneIsOpen, Qt::QueuedConnection);
    };
    const QMetaObject::Connection destroyed = connect(box, &QObject::destroyed, this, close);
    connect(box, &QDialog::finished, this, [destroyed, close] {
        if (disconnect(destroyed))
            close();
    });
    emit opened(box);
}

void MessageBoxes::runWhenNoneIsOpen()
{
    if (anyOpen())
        return;
    std::vector<std::function<void()>> waiting;
    waiting.swap(m_afterTheLast);
    for (const std::function<void()> &then : waiting)
        then();
}

QMessageBox *openMessageBox(QWidget *owner, const QString &prompt, QMessageBox::Icon icon)
{
    auto *box = new QMessageBox(icon, applicationTitle(), prompt, QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setEscapeButton(QMessageBox::Ok);
    box->installEventFilter(new TabStaysInTheBox(box));
    makeRoomForTheTitle(box);
    // Dismissed once: a key or a click that reaches the box after it was
    // dismissed, before it is deleted, would dismiss it again (and tell its
    // handler to go on twice).
    QObject::connect(box, &QDialog::finished, box, [box] { box->setEnabled(false); });
    MessageBoxes::instance().announce(box);
#ifdef Q_OS_WASM
    // In the browser a click on the window under the box makes that window
    // active, and the box would lose the keyboard (Return and Escape would no
    // longer dismiss it); a desktop leaves the keyboard with the box. The box
    // takes it back.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow *focus) {
        if (box->isVisible() && focus != box->windowHandle())
            box->activateWindow();
    });
#endif
    // The keyboard goes back to the owner, where the box had it: not every
    // window system (a browser, an X server without a window manager) gives
    // it back by itself.
    if (owner) {
        QObject::connect(box, &QDialog::finished, owner, [box, owner] {
            if (box->isActiveWindow() || QGuiApplication::focusWindow() == nullptr)
                owner->activateWindow();
            // A box closed from its title bar's close button is let go by
            // the window system only after this (in the browser, it leaves
            // no window active): once the close is done, the owner takes
            // the keyboard if nothing has it and no next box is open.
            QTimer::singleShot(0, owner, [owner] {
                if (QGuiApplication::focusWindow() == nullptr &&
                    !MessageBoxes::instance().anyOpen())
                    owner->activateWindow();
            });
        });
    }
    box->show();
    return box;
}

MessageBoxStep::MessageBoxStep(QWidget *owner, QString prompt, QMessageBox::Icon icon)
    : m_owner(owner), m_prompt(std::move(prompt)), m_icon(icon)
{
}

void MessageBoxStep::await_suspend(coro::coroutine_handle<> handler)
{
    QMessageBox *box = openMessageBox(m_owner, m_prompt, m_icon);
    // The handler goes on once, as the box is dismissed; or, if the box goes
    // with its owner first, it can no longer go on and ends where it waits.
    const QMetaObject::Connection abandon =
        QObject::connect(box, &QObject::destroyed, [handler]() mutable { handler.destroy(); });
    QObject::connect(
        box, &QDialog::finished, box,
        [handler, abandon]() mutable {
            QObject::disconnect(abandon);
            handler.resume();
        },
        Qt::SingleShotConnection);
}

void Steps::promise_type::unhandled_exception() const
{
    reportCurrentException(m_owner);
}

void whenNoMessageBoxIsOpen(std::function<void()> then)
{
    MessageBoxes::instance().m_afterTheLast.push_back(std::move(then));
    MessageBoxes::instance().runWhenNoneIsOpen();
}

} // namespace runtime
