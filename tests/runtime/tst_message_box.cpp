// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes as steps of a handler: the order of the steps, errors raised
// on either side of a box, and a handler whose window goes away while it
// waits.

#include "error_messages.h"
#include "message_box.h"
#include "message_box_watcher.h"
#include "program_settings.h"
#include "runtime_error.h"

#include <memory>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <stdexcept>

namespace {

// Marks, when the handler's frame is destroyed, that it was.
struct FrameGuard
{
    bool *destroyed;
    ~FrameGuard() { *destroyed = true; }
};

enum class Failure
{
    None,
    BeforeTheFirstBox,
    BetweenTheBoxes,
    AfterTheLastBox,
    Unexpected,
};

runtime::Steps twoBoxes(QWidget &owner, Failure failure, QStringList &log, bool &frameGone)
{
    const FrameGuard guard{&frameGone};
    const RuntimeError error(RuntimeError::Kind::TypeMismatch, QStringLiteral("Base"),
                             QStringLiteral("12a"));
    log << QStringLiteral("start");
    if (failure == Failure::BeforeTheFirstBox)
        throw error;
    co_await runtime::messageBox(&owner, QStringLiteral("uno"));
    log << QStringLiteral("after uno");
    if (failure == Failure::BetweenTheBoxes)
        throw error;
    if (failure == Failure::Unexpected)
        throw std::runtime_error("guasto");
    co_await runtime::messageBox(&owner, QStringLiteral("due"));
    log << QStringLiteral("after due");
    if (failure == Failure::AfterTheLastBox)
        throw error;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void stepsAndErrors_data();
    void stepsAndErrors();
    void ownerGoneWhileWaiting();
    void afterTheLastBox();
    void tabStaysInTheBox();
    void wideEnoughForItsTitle();
};

void TestMessageBox::stepsAndErrors_data()
{
    const QString typeMismatch = logic::errorMessage(RuntimeError(
        RuntimeError::Kind::TypeMismatch, QStringLiteral("Base"), QStringLiteral("12a")));
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("no error") << Failure::None << QStringList{"start", "after uno", "after due"}
                              << QStringList{"uno", "due"};
    QTest::newRow("before the first box")
        << Failure::BeforeTheFirstBox << QStringList{"start"} << QStringList{typeMismatch};
    QTest::newRow("between the boxes")
        << Failure::BetweenTheBoxes << QStringList{"start", "after uno"}
        << QStringList{"uno", typeMismatch};
    QTest::newRow("after the last box")
        << Failure::AfterTheLastBox << QStringList{"start", "after uno", "after due"}
        << QStringList{"uno", "due", typeMismatch};
    QTest::newRow("not the program's own error")
        << Failure::Unexpected << QStringList{"start", "after uno"}
        << QStringList{"uno", logic::unexpectedErrorMessage("guasto")};
}

void TestMessageBox::stepsAndErrors()
{
    QFETCH(Failure, failure);
    QFETCH(QStringList, log);
    QFETCH(QStringList, boxes);
    QWidget owner;
    owner.show();
    MessageBoxWatcher watcher(MessageBoxWatcher::Dismissal::Return);
    QStringList seen;
    bool frameGone = false;

    twoBoxes(owner, failure, seen, frameGone);
    // The handler has run to its first box, or to its error, and no further.
    QCOMPARE(seen, log.mid(0, 1));

    QTRY_VERIFY(frameGone);
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
    QCOMPARE(seen, log);
    QCOMPARE(watcher.texts(), boxes);
    const bool failed = failure != Failure::None;
    QCOMPARE(watcher.boxes().back().icon, failed ? QMessageBox::Warning : QMessageBox::NoIcon);
    for (const MessageBoxWatcher::SeenBox &box : watcher.boxes()) {
        QCOMPARE(box.title, QString::fromUtf8(ProgramSettings::title));
        QVERIFY(box.applicationModal);
    }
}

// The window a handler waits over is destroyed with its box still open: the
// handler ends where it waits (its frame goes, nothing after the box runs),
// the box is told closed once, and what waits for the last box runs.
void TestMessageBox::ownerGoneWhileWaiting()
{
    auto owner = std::make_unique<QWidget>();
    owner->show();
    MessageBoxWatcher watcher(MessageBoxWatcher::Dismissal::LeaveOpen);
    QSignalSpy closed(&runtime::MessageBoxes::instance(), &runtime::MessageBoxes::closed);
    QStringList seen;
    bool frameGone = false;
    twoBoxes(*owner, Failure::None, seen, frameGone);
    QTRY_VERIFY(MessageBoxWatcher::openBox());
    QVERIFY(!frameGone);
    QVERIFY(runtime::MessageBoxes::anyOpen());
    int ran = 0;
    runtime::whenNoMessageBoxIsOpen([&ran] { ++ran; });
    QCOMPARE(ran, 0);

    owner.reset();
    QVERIFY(frameGone);
    QCOMPARE(seen, QStringList{"start"});
    QVERIFY(!MessageBoxWatcher::openBox());
    QVERIFY(!runtime::MessageBoxes::anyOpen());
    QTRY_COMPARE(ran, 1);
    QCOMPARE(closed.size(), 1);
}

// What waits for the last box runs once, after the handler has gone on past
// each box without opening another; not between two boxes of a chain.
void TestMessageBox::afterTheLastBox()
{
    int ran = 0;
    runtime::whenNoMessageBoxIsOpen([&ran] { ++ran; });
    QCOMPARE(ran, 1); // none open: at once

    QWidget owner;
    owner.show();
    MessageBoxWatcher watcher(MessageBoxWatcher::Dismissal::LeaveOpen);
    QSignalSpy opened(&runtime::MessageBoxes::instance(), &runtime::MessageBoxes::opened);
    QSignalSpy closed(&runtime::MessageBoxes::instance(), &runtime::MessageBoxes::closed);
    QStringList seen;
    bool frameGone = false;
    twoBoxes(owner, Failure::None, seen, frameGone);
    runtime::whenNoMessageBoxIsOpen([&ran] { ++ran; });
    QCOMPARE(ran, 1);

    QTest::keyClick(MessageBoxWatcher::openBox(), Qt::Key_Escape);
    QTRY_COMPARE(watcher.boxes().size(), 2u);
    QTest::qWait(20);
    QCOMPARE(ran, 1); // the second box is open

    QTest::keyClick(MessageBoxWatcher::openBox(), Qt::Key_Escape);
    QTRY_COMPARE(ran, 2);
    QVERIFY(frameGone);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(closed.size(), 2);
}

// Tab and Shift+Tab are answered inside the box, so the window system keeps
// the keyboard on it (a browser otherwise sends it to the page); Return then
// still dismisses the box.
void TestMessageBox::tabStaysInTheBox()
{
    QWidget owner;
    owner.show();
    runtime::openMessageBox(&owner, QStringLiteral("uno"));
    QMessageBox *box = MessageBoxWatcher::openBox();
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowActive(box));
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab}) {
        QKeyEvent press(QEvent::KeyPress, key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        press.setAccepted(false);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QVERIFY2(press.isAccepted(), qPrintable(QKeySequence(key).toString()));
        QCOMPARE(QApplication::activeModalWidget(), box);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
}

// A window manager's title bar shows the box's title whole: the title in a
// bold face beside the window's icon and three buttons, each as wide as a
// title bar is high. (With room only for its text, the first credits box
// showed its title as "…".)
void TestMessageBox::wideEnoughForItsTitle()
{
    QWidget owner;
    owner.show();
    runtime::openMessageBox(&owner, QStringLiteral(" Ciao da")); // the first credits box
    QMessageBox *box = MessageBoxWatcher::openBox();
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QFont bold = box->font();
    bold.setBold(true);
    const int titleBar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    const int needed =
        QFontMetrics(bold).horizontalAdvance(runtime::applicationTitle()) + 4 * titleBar;
    QVERIFY2(box->width() >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(needed)));
    box->accept();
    QTRY_VERIFY(!MessageBoxWatcher::openBox());

    // A longer text keeps the whole width it needs: the room for the title
    // never narrows it.
    const QString prompt = QStringLiteral("Scrivi un numero intero, per esempio 12.");
    runtime::openMessageBox(&owner, prompt);
    box = MessageBoxWatcher::openBox();
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(text);
    QVERIFY2(text->width() >= text->fontMetrics().horizontalAdvance(prompt),
             qPrintable(QString::number(text->width())));
    box->accept();
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
}

// Each test dismisses the boxes it opened: none is left over the next one.
void TestMessageBox::cleanup()
{
    QVERIFY(!runtime::MessageBoxes::anyOpen());
}

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
