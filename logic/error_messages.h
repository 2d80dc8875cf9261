// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class RuntimeError;

namespace logic {

// What the pupil reads when a handler stops on an error: what went wrong,
// in which box, and what to do about it.
QString errorMessage(const RuntimeError &error);

// What the pupil reads for a failure that is not one of the program's own
// errors; `what` is the failure's own text, in UTF-8.
QString unexpectedErrorMessage(const char *what);

} // namespace logic
