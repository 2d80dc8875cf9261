// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_start.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace {

// The context's texts are the toolkit's own static strings.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler toolkitHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// While the toolkit starts, its messages are held back: on success they are
// passed on as they came, on failure the program's own line replaces them.
void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    std::fputs("Rettangolo non può partire: non trova uno schermo su cui aprire la sua "
               "finestra.\n"
               "Rettangolo cannot start: it finds no display to open its window on.\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    toolkitHandler = qInstallMessageHandler(holdWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    for (const HeldMessage &message : heldMessages) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
    return application;
}

void showMainWindow(QWidget &window)
{
#ifdef Q_OS_WASM
    // No title bar: without the hint to customise them the toolkit adds its
    // decorations back.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    window.adjustSize();
    QScreen *page = window.screen();
    // On a page smaller than the window, its top left corner stays in view.
    // A message box open over the window moves with it, and stays on the
    // page whole: a box out of sight would block the window for good.
    const auto centre = [&window, page] {
        const QRect screen = page->availableGeometry();
        const QPoint topLeft = screen.center() - window.rect().center();
        const QPoint moved =
            QPoint(std::max(topLeft.x(), 0), std::max(topLeft.y(), 0)) - window.pos();
        window.move(window.pos() + moved);
        for (QDialog *box : window.findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
            if (!box->isVisible())
                continue;
            const QRect placed = box->frameGeometry().translated(moved);
            const int x = std::clamp(placed.x(), screen.left(),
                                     std::max(screen.left(), screen.right() - placed.width()));
            const int y = std::clamp(placed.y(), screen.top(),
                                     std::max(screen.top(), screen.bottom() - placed.height()));
            box->move(x, y);
        }
    };
    centre();
    QObject::connect(page, &QScreen::availableGeometryChanged, &window, centre);
    // The browser's toolkit would fill the page with it.
    window.showNormal();
#else
    window.show();
#endif
}

#ifdef Q_OS_WASM
namespace {

// Queues step INDEX of STEPS, which queues the next one once it is done.
void queueStep(const std::shared_ptr<const std::vector<std::function<void()>>> &steps,
               std::size_t index)
{
    if (index == steps->size())
        return;
    QTimer::singleShot(0, qApp, [steps, index] {
        (*steps)[index]();
        queueStep(steps, index + 1);
    });
}

} // namespace
#endif

void startInSteps(std::initializer_list<std::function<void()>> steps)
{
#ifdef Q_OS_WASM
    queueStep(std::make_shared<const std::vector<std::function<void()>>>(steps), 0);
#else
    for (const std::function<void()> &step : steps)
        step();
#endif
}
