#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace runtime {

// The application's title, shown on every message box.
QString applicationTitle();

// A modal box over `owner`: the prompt, one OK button and the application's
// title. Returns when the box is dismissed (OK, Return, Escape or its close
// button).
void showMessage(QWidget *owner, const QString &prompt,
                 QMessageBox::Icon icon = QMessageBox::NoIcon);

} // namespace runtime
