// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;
class RuntimeError;

namespace runtime {

// Shows the pupil's message for an error in a box over `owner` and returns at
// once; the program goes on. Once the pupil dismisses a message that names
// one of the owner's boxes, the keyboard is in that box.
void reportError(QWidget *owner, const RuntimeError &error);

// For failures that are not the program's own errors.
void reportUnexpectedError(QWidget *owner, const char *what);

// Reports the exception being handled, whichever it is. Only inside a catch
// block.
void reportCurrentException(QWidget *owner) noexcept;

} // namespace runtime
