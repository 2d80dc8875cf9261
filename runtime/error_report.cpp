#include "error_report.h"

#include "error_messages.h"
#include "message_box.h"
#include "runtime_error.h"

#include <exception>

namespace runtime {

void reportError(QWidget *owner, const RuntimeError &error)
{
    openMessageBox(owner, logic::errorMessage(error), QMessageBox::Warning);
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
