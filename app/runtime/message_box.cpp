#include "message_box.h"

#include "program_settings.h"

namespace runtime {

QString applicationTitle()
{
    return QString::fromUtf8(ProgramSettings::title);
}

void showMessage(QWidget *owner, const QString &prompt, QMessageBox::Icon icon)
{
    QMessageBox box(icon, applicationTitle(), prompt, QMessageBox::Ok, owner);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace runtime
