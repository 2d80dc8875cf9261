// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_messages.h"

#include "runtime_error.h"

namespace logic {

namespace {

// Longest stretch of a box name or typed text quoted whole; anything longer is cut to its first 30
// characters, with an ellipsis inside the guillemets.
constexpr qsizetype longestQuotedText = 30;

QString quoted(const QString &text)
{
    if (text.size() <= longestQuotedText)
        return QStringLiteral("«%1»").arg(text);
    return QStringLiteral("«%1…»").arg(text.left(longestQuotedText));
}

// Picks one of three wordings: no box named, a box holding only blanks (called empty rather than
// quoting blanks), or the box with its quoted text.
QString notANumber(const RuntimeError &error)
{
    const QString advice =
        QStringLiteral("Scrivi un numero intero, per esempio 25, e clicca di nuovo.");
    if (error.box().isEmpty())
        return QStringLiteral("Il valore non è un numero.\n\n") + advice;
    if (error.text().trimmed().isEmpty())
        return QStringLiteral("La casella %1 è vuota.\n\n").arg(quoted(error.box())) + advice;
    return QStringLiteral("Nella casella %1 c'è %2, che non è un numero.\n\n")
               .arg(quoted(error.box()), quoted(error.text())) +
           advice;
}

// Without a box name, the result itself is too large, so the advice asks for smaller numbers
// rather than one box to change.
QString tooLarge(const RuntimeError &error)
{
    if (error.box().isEmpty())
        return QStringLiteral("Il numero è troppo grande: il risultato non si può calcolare.\n\n"
                              "Prova con numeri più piccoli.");
    return QStringLiteral("Il numero nella casella %1 è troppo grande.\n\n"
                          "Scrivi un numero più piccolo e clicca di nuovo.")
        .arg(quoted(error.box()));
}

} // namespace

QString errorMessage(const RuntimeError &error)
{
    // TypeMismatch gets the not-a-number wording; Overflow and FloatingPoint leave the switch and
    // share the too-large wording below.
    switch (error.kind()) {
    case RuntimeError::Kind::TypeMismatch:
        return notANumber(error);
    case RuntimeError::Kind::Overflow:
    case RuntimeError::Kind::FloatingPoint:
        break;
    }
    return tooLarge(error);
}

QString unexpectedErrorMessage(const char *what)
{
    return QStringLiteral("Si è verificato un errore imprevisto (%1).\n\n"
                          "Il programma continua: riprova.")
        .arg(QString::fromUtf8(what));
}

} // namespace logic
