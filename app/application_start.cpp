#include "application_start.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <QScreen>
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
    const auto centre = [&window, page] {
        const QPoint topLeft = page->availableGeometry().center() - window.rect().center();
        window.move(std::max(topLeft.x(), 0), std::max(topLeft.y(), 0));
    };
    centre();
    QObject::connect(page, &QScreen::availableGeometryChanged, &window, centre);
    // The browser's toolkit would fill the page with it.
    window.showNormal();
#else
    window.show();
#endif
}
