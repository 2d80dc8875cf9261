// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started with no display at all: one clear line in
// Italian, the English below it, status 1; no abort and no page of the
// toolkit's diagnostics.

#include <QProcess>
#include <QTest>

class TestNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void saysSoAndEnds();
};

void TestNoDisplay::saysSoAndEnds()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(RETTANGOLO_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines,
             (QStringList{QStringLiteral("Rettangolo non può partire: non trova uno schermo su cui "
                                         "aprire la sua finestra."),
                          QStringLiteral("Rettangolo cannot start: it finds no display to open "
                                         "its window on.")}));
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_no_display.moc"
