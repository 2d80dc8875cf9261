// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_messages.h"
#include "runtime_error.h"

#include <QTest>

// Each row builds a RuntimeError from a kind, a box label and the typed text, and requires every
// listed phrase to appear in the message that logic::errorMessage makes of it.
class TestErrorReport : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
};

void TestErrorReport::messages_data()
{
    using Kind = RuntimeError::Kind;
    // The kind travels as an int and is cast back to RuntimeError::Kind in messages(), so the enum
    // needs no metatype declaration.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("mustSay");

    const QString base = QStringLiteral("Base del rettangolo");
    QTest::newRow("empty box") << int(Kind::TypeMismatch) << base << ""
                               << QStringList{"«Base del rettangolo» è vuota", "per esempio 25"};
    QTest::newRow("blank box") << int(Kind::TypeMismatch) << base << "   "
                               << QStringList{"è vuota"};
    QTest::newRow("letters") << int(Kind::TypeMismatch) << base << "abc"
                             << QStringList{"«abc», che non è un numero", "numero intero"};
    // With ten thousand characters, the quoted text must end cut, with an ellipsis before the
    // closing guillemet, and the length check in messages() must still hold.
    QTest::newRow("long text is cut")
        << int(Kind::TypeMismatch) << base << QString(10000, 'x') << QStringList{"…»"};
    QTest::newRow("huge number") << int(Kind::Overflow) << base << "1e400"
                                 << QStringList{"«Base del rettangolo» è troppo grande"};
    QTest::newRow("result too large") << int(Kind::FloatingPoint) << ""
                                      << "" << QStringList{"troppo grande", "numeri più piccoli"};
}

void TestErrorReport::messages()
{
    QFETCH(int, kind);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, mustSay);

    const QString message = logic::errorMessage(RuntimeError(RuntimeError::Kind(kind), box, text));
    for (const QString &words : mustSay)
        QVERIFY2(message.contains(words), qPrintable(message));
    // A message stays under 300 characters, whatever the length of the typed text.
    QVERIFY(message.size() < 300);
}

QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_error_messages.moc"
