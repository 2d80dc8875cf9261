// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <QString>

// An error raised by a run-time operation inside a handler. The event table
// catches it, reports it to the pupil and keeps the program running.
class RuntimeError : public std::exception
{
public:
    enum class Kind
    {
        TypeMismatch,  // a text that does not read as a number
        Overflow,      // a number beyond what the operation can hold
        FloatingPoint, // a calculation whose result is not a finite number
    };

    RuntimeError(Kind kind, QString box = {}, QString text = {})
        : m_kind(kind), m_box(std::move(box)), m_text(std::move(text))
    {
    }

    Kind kind() const { return m_kind; }
    // The name of the box whose text caused the error, empty when none did.
    const QString &box() const { return m_box; }
    // The offending text, when there is one.
    const QString &text() const { return m_text; }

    const char *what() const noexcept override;

private:
    Kind m_kind;
    QString m_box;
    QString m_text;
};
