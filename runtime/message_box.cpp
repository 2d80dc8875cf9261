#include "message_box.h"

#include "error_report.h"
#include "program_settings.h"

#include <memory>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>
#include <vector>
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

int openBoxes = 0;
std::vector<std::function<void()>> afterLastBox;

void runWhenNoBoxIsOpen()
{
    if (openBoxes > 0)
        return;
    std::vector<std::function<void()>> waiting;
    waiting.swap(afterLastBox);
    for (const std::function<void()> &then : waiting)
        then();
}

} // namespace

QString applicationTitle()
{
    return QString::fromUtf8(ProgramSettings::title);
}

QMessageBox *openMessageBox(QWidget *owner, const QString &prompt, QMessageBox::Icon icon)
{
    auto *box = new QMessageBox(icon, applicationTitle(), prompt, QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setEscapeButton(QMessageBox::Ok);
    box->installEventFilter(new TabStaysInTheBox(box));
    ++openBoxes;
    // Counted as closed once dismissed, or when it goes with its owner
    // without having been dismissed.
    auto counted = std::make_shared<bool>(true);
    const auto uncount = [counted] {
        if (std::exchange(*counted, false))
            --openBoxes;
    };
    QObject::connect(box, &QObject::destroyed, uncount);
    // Connected first, so it runs before whatever the box's opener connects
    // to the same signal.
    QObject::connect(box, &QDialog::finished, box, uncount);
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
        });
    }
    // Looked at once the dismissal is over (the box itself is gone by then):
    // a handler that goes on after this box may open the next one first.
    QObject::connect(
        box, &QDialog::finished, qApp, [] { runWhenNoBoxIsOpen(); }, Qt::QueuedConnection);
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
    // The box goes with its owner; the handler, which can no longer go on,
    // ends where it waits.
    const QMetaObject::Connection abandon =
        QObject::connect(box, &QObject::destroyed, [handler]() mutable { handler.destroy(); });
    QObject::connect(box, &QDialog::finished, box, [handler, abandon]() mutable {
        QObject::disconnect(abandon);
        handler.resume();
    });
}

void Steps::promise_type::unhandled_exception() const
{
    reportCurrentException(m_owner);
}

void whenNoMessageBoxIsOpen(std::function<void()> then)
{
    afterLastBox.push_back(std::move(then));
    runWhenNoBoxIsOpen();
}

} // namespace runtime
