#include "message_box.h"

#include "program_settings.h"

#ifdef Q_OS_WASM
#include <QGuiApplication>
#include <QWindow>
#endif

namespace runtime {

QString applicationTitle()
{
    return QString::fromUtf8(ProgramSettings::title);
}

void showMessage(QWidget *owner, const QString &prompt, QMessageBox::Icon icon)
{
    {
        QMessageBox box(icon, applicationTitle(), prompt, QMessageBox::Ok, owner);
        box.setEscapeButton(QMessageBox::Ok);
#ifdef Q_OS_WASM
        // In the browser a click on the window under the box makes that
        // window active, and the box would lose the keyboard (Return and
        // Escape would no longer dismiss it); a desktop leaves the keyboard
        // with the box. The box takes it back.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box](QWindow *focus) {
            if (box.isVisible() && focus != box.windowHandle())
                box.activateWindow();
        });
#endif
        box.exec();
    }
#ifdef Q_OS_WASM
    // Nor does the browser give the keyboard back to the owner when the box
    // is gone, as a desktop does.
    if (owner)
        owner->activateWindow();
#endif
}

} // namespace runtime
