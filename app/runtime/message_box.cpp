#include "message_box.h"

QString applicationTitle()
{
    return QStringLiteral("Rettangolo");
}

void showMessage(QWidget *owner, const QString &prompt, QMessageBox::Icon icon)
{
    QMessageBox box(icon, applicationTitle(), prompt, QMessageBox::Ok, owner);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}
