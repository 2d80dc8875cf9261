#pragma once

class QWidget;
class RuntimeError;

namespace runtime {

// Shows the pupil's message for an error in a modal box over `owner`; the
// program goes on.
void reportError(QWidget *owner, const RuntimeError &error);

// For failures that are not the program's own errors.
void reportUnexpectedError(QWidget *owner, const char *what);

} // namespace runtime
