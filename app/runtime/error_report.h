#pragma once

#include <QString>

class QWidget;
class RuntimeError;

// What the pupil reads when a handler stops on an error: what went wrong,
// in which box, and what to do about it.
QString errorMessage(const RuntimeError &error);

// Shows errorMessage() in a modal box over `owner`; the program goes on.
void reportError(QWidget *owner, const RuntimeError &error);

// For failures that are not the program's own errors.
void reportUnexpectedError(QWidget *owner, const char *what);
