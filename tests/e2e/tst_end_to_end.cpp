// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a real X server: this test starts its own Xvfb, starts
// rettangolo on it, drives it with xdotool as a pupil would, and looks at
// screenshots. It is itself a client of the same server, to read the
// clipboard.

#include "program_settings.h"

#include <cstdio>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

QString run(const QString &program, const QStringList &arguments, int timeoutMs = 15000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

// The visible windows with exactly this title; with a wait, the first one to
// appear within it.
QStringList windowsNamed(const QString &title, int waitMs = 0)
{
    QStringList arguments = {"search", "--onlyvisible", "--name", "^" + title + "$"};
    if (waitMs > 0)
        arguments.insert(1, "--sync");
    const QString found = run(QStringLiteral("xdotool"), arguments, waitMs > 0 ? waitMs : 15000);
    return found.isEmpty() ? QStringList() : found.split(u'\n');
}

bool isGolden(QColor c)
{
    return c.red() > 200 && c.green() > 150 && c.blue() < 100;
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowAsDesigned();
    void typingAndComputing();
    void pointerOverTheForm();
    void emptyBoxGivesAMessageAndTheProgramGoesOn();
    void creditsChain();
    void windowDestroyedWhileABoxIsOpen(); // last: it ends the program

private:
    QImage screenshot() const;
    QColor pixel(const QImage &shot, QPoint client) const;
    void clickAt(QPoint client, const QString &button = QStringLiteral("1"));
    void keys(const QStringList &names);
    void type(const QString &text);
    QString copiedFrom(QPoint client);
    bool dismissMessageBox();

    QProcess m_program;
    QString m_window;
    int m_menuHeight = 0;
};

void TestEndToEnd::initTestCase()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    m_program.setProcessEnvironment(environment);
    m_program.start(QStringLiteral(RETTANGOLO_PROGRAM), {});
    QVERIFY(m_program.waitForStarted());
    m_window = windowsNamed("Form1", 30000).value(0);
    QVERIFY2(!m_window.isEmpty(), "the window Form1 did not appear");
    xdotool({"windowfocus", "--sync", m_window});
    const QString info = run("xwininfo", {"-id", m_window});
    const int width = info.section("Width: ", 1).section(u'\n', 0, 0).toInt();
    const int height = info.section("Height: ", 1).section(u'\n', 0, 0).toInt();
    QCOMPARE(width, 401);
    m_menuHeight = height - 301;
    QVERIFY2(m_menuHeight > 10 && m_menuHeight < 60, qPrintable(QString::number(height)));
    // The first frame: the base box in its pink.
    QTRY_COMPARE_WITH_TIMEOUT(pixel(screenshot(), {355, 20}), QColor(0xFF, 0xC0, 0xC0), 15000);
}

void TestEndToEnd::cleanupTestCase()
{
    m_program.terminate();
    if (!m_program.waitForFinished(5000))
        m_program.kill();
}

QImage TestEndToEnd::screenshot() const
{
    QProcess import;
    import.start("import", {"-window", m_window, "png:-"});
    import.waitForFinished(15000);
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

QColor TestEndToEnd::pixel(const QImage &shot, QPoint client) const
{
    return shot.pixelColor(client + QPoint(0, m_menuHeight));
}

void TestEndToEnd::clickAt(QPoint client, const QString &button)
{
    const QPoint at = client + QPoint(0, m_menuHeight);
    xdotool({"mousemove", "--window", m_window, "--sync", QString::number(at.x()),
             QString::number(at.y())});
    xdotool({"click", button});
}

void TestEndToEnd::keys(const QStringList &names)
{
    xdotool(QStringList{"key", "--delay", "20"} + names);
}

void TestEndToEnd::type(const QString &text)
{
    xdotool({"type", "--delay", "20", text});
}

// Text3 and Text4 let Ctrl+A and Ctrl+C through: that is how the test reads them.
QString TestEndToEnd::copiedFrom(QPoint client)
{
    QGuiApplication::clipboard()->clear();
    clickAt(client);
    keys({"ctrl+a", "ctrl+c"});
    for (int i = 0; i < 100 && QGuiApplication::clipboard()->text().isEmpty(); ++i)
        QTest::qWait(50);
    return QGuiApplication::clipboard()->text();
}

bool TestEndToEnd::dismissMessageBox()
{
    const QString box = windowsNamed(QString::fromUtf8(ProgramSettings::title), 10000).value(0);
    if (box.isEmpty())
        return false;
    xdotool({"windowfocus", "--sync", box});
    xdotool({"key", "Return"});
    for (int i = 0; i < 100; ++i) {
        if (!windowsNamed(QString::fromUtf8(ProgramSettings::title)).contains(box))
            return true; // this box is gone; the next may already be open
        QTest::qWait(50);
    }
    return false;
}

void TestEndToEnd::windowAsDesigned()
{
    const QImage shot = screenshot();
    QVERIFY(!shot.isNull());
    QVERIFY(isGolden(pixel(shot, {12, 12})));                    // the star, top left
    QCOMPARE(pixel(shot, {185, 105}), QColor(0x00, 0xFF, 0xFF)); // Label3 over the shape
    QCOMPARE(pixel(shot, {355, 38}), QColor(0xFF, 0xC0, 0xC0));  // Text1
    QCOMPARE(pixel(shot, {380, 266}), QColor(0xC0, 0xFF, 0xC0)); // Text3
}

void TestEndToEnd::typingAndComputing()
{
    clickAt({300, 28}); // Text1
    keys({"Home", "Delete", "Delete"});
    type("12");
    keys({"a", "minus", "comma", "BackSpace", "ctrl+v", "space"}); // all refused
    clickAt({300, 92});                                            // Text2
    keys({"Home", "Delete", "Delete"});
    type("7");
    clickAt({136, 200});                                    // Command1
    QCOMPARE(copiedFrom({300, 248}), QStringLiteral("84")); // Text3
    QCOMPARE(copiedFrom({300, 168}), QStringLiteral("38")); // Text4
}

void TestEndToEnd::pointerOverTheForm()
{
    xdotool(
        {"mousemove", "--window", m_window, "--sync", "30", QString::number(150 + m_menuHeight)});
    QTRY_VERIFY(!isGolden(pixel(screenshot(), {12, 12})));
    const QImage shot = screenshot();
    for (const QPoint star : {QPoint(12, 12), QPoint(12, 5), QPoint(5, 10), QPoint(20, 10)})
        QVERIFY(!isGolden(pixel(shot, star)));                   // the cover label hides the star
    QCOMPARE(pixel(shot, {185, 105}), QColor(0x00, 0x00, 0xFF)); // the blue rectangle shows
}

void TestEndToEnd::emptyBoxGivesAMessageAndTheProgramGoesOn()
{
    clickAt({300, 28}); // Text1
    keys({"Home", "Delete", "Delete", "Delete"});
    clickAt({136, 200}); // Command1
    QVERIFY(dismissMessageBox());
    QCOMPARE(m_program.state(), QProcess::Running);
    clickAt({300, 28});
    type("5");
    clickAt({136, 200});
    QCOMPARE(copiedFrom({300, 248}), QStringLiteral("35"));
}

void TestEndToEnd::creditsChain()
{
    xdotool({"windowfocus", "--sync", m_window});
    keys({"alt+r"});
    for (int box = 0; box < 4; ++box)
        QVERIFY2(dismissMessageBox(), qPrintable(QString::number(box)));
    QTRY_VERIFY(windowsNamed(QString::fromUtf8(ProgramSettings::title)).isEmpty());
    QCOMPARE(m_program.state(), QProcess::Running);
}

// Another client destroys the form's window while the credits are showing:
// the boxes still come one after another, and the program ends after the
// last instead of running on without a window.
void TestEndToEnd::windowDestroyedWhileABoxIsOpen()
{
    xdotool({"windowfocus", "--sync", m_window});
    keys({"alt+r"});
    QVERIFY(!windowsNamed(QString::fromUtf8(ProgramSettings::title), 10000).isEmpty());
    xdotool({"windowclose", m_window});
    for (int box = 0; box < 4; ++box)
        QVERIFY2(dismissMessageBox(), qPrintable(QString::number(box)));
    QVERIFY2(m_program.waitForFinished(5000), "the program runs on without its window");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

// Starts a private X server before the test connects to it. Without the X
// tools the test needs, it is skipped (ctest reads status 77 as a skip).
int main(int argc, char *argv[])
{
    for (const char *tool : {"Xvfb", "xdotool", "xwininfo", "import"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::fprintf(stderr, "SKIP: %s is not installed\n", tool);
            return 77;
        }
    }
    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (!server.waitForStarted() || !server.waitForReadyRead(20000)) {
        qCritical("Xvfb did not start");
        return 1;
    }
    const QByteArray display = ":" + server.readLine().trimmed();
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 1;
    {
        QGuiApplication application(argc, argv);
        TestEndToEnd test;
        status = QTest::qExec(&test, argc, argv);
    }
    server.terminate();
    server.waitForFinished(5000);
    return status;
}

#include "tst_end_to_end.moc"
