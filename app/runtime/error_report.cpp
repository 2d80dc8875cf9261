/*
 * Turns a program error, or any other failure, into its message text and shows it in a warning box
 * over the owner.
 */
#include "error_report.h"

#include "logic/error_messages.h"
#include "message_box.h"

namespace runtime {

void reportError(QWidget *owner, const RuntimeError &error)
{
    showMessage(owner, errorMessage(error), QMessageBox::Warning);
}

void reportUnexpectedError(QWidget *owner, const char *what)
{
    showMessage(owner, unexpectedErrorMessage(what), QMessageBox::Warning);
}

} // namespace runtime
