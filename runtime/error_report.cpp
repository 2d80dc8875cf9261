// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_report.h"

#include "error_messages.h"
#include "message_box.h"
#include "runtime_error.h"

#include <exception>
#include <QLineEdit>

namespace runtime {

namespace {

// The control of `owner` that goes by `name`, if any.
QWidget *controlNamed(QWidget *owner, const QString &name)
{
    if (owner == nullptr || name.isEmpty())
        return nullptr;
    const QList<QWidget *> controls = owner->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->accessibleName() == name)
            return control;
    }
    return nullptr;
}

// The keyboard goes to the box a message named, its text selected from the
// start, so that what the pupil types next replaces it.
void giveKeyboardTo(QWidget &control)
{
    control.setFocus(Qt::OtherFocusReason);
    if (auto *box = qobject_cast<QLineEdit *>(&control))
        box->setSelection(box->text().size(), -box->text().size());
}

} // namespace

void reportError(QWidget *owner, const RuntimeError &error)
{
    QMessageBox *message = openMessageBox(owner, logic::errorMessage(error), QMessageBox::Warning);
    if (QWidget *named = controlNamed(owner, error.box()))
        QObject::connect(message, &QDialog::finished, named, [named] { giveKeyboardTo(*named); });
}

void reportUnexpectedError(QWidget *owner, const char *what)
{
    openMessageBox(owner, logic::unexpectedErrorMessage(what), QMessageBox::Warning);
}

void reportCurrentException(QWidget *owner) noexcept
{
    try {
        throw;
    } catch (const RuntimeError &error) {
        reportError(owner, error);
    } catch (const std::exception &error) {
        reportUnexpectedError(owner, error.what());
    } catch (...) {
        reportUnexpectedError(owner, "?");
    }
}

} // namespace runtime
