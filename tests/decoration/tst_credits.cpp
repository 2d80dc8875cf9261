// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fixture.h"
#include "graphical_button.h"
#include "message_box.h"
#include "message_box_watcher.h"
#include "program_settings.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

Q_DECLARE_METATYPE(MessageBoxWatcher::Dismissal)

class TestCredits : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void chainOfFourBoxes_data();
    void chainOfFourBoxes();
    void twiceShowsTheChainTwice();
    void menuItemByItsMnemonic();
    void formTakesNoInputWhileABoxIsOpen();
    void nothingSlipsInBetweenTwoBoxes();
    void aSecondKeyOnADismissedBox_data();
    void aSecondKeyOnADismissedBox();
};

void TestCredits::chainOfFourBoxes_data()
{
    using Dismissal = MessageBoxWatcher::Dismissal;
    QTest::addColumn<Dismissal>("dismissal");
    QTest::newRow("OK button") << Dismissal::ClickOk;
    QTest::newRow("Return") << Dismissal::Return;
    QTest::newRow("Escape") << Dismissal::Escape;
    QTest::newRow("close button") << Dismissal::Close;
}

void TestCredits::chainOfFourBoxes()
{
    QFETCH(MessageBoxWatcher::Dismissal, dismissal);
    FormFixture fixture;
    MessageBoxWatcher watcher(dismissal);

    fixture.form.copy()->trigger();

    QTRY_COMPARE(watcher.boxes().size(), 4u);
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
    const QStringList expected = {QStringLiteral(" Ciao da"),
                                  QString::fromUtf8(ProgramSettings::creditsNames),
                                  QString::fromUtf8(ProgramSettings::creditsStreet),
                                  QString::fromUtf8(ProgramSettings::creditsTown)};
    QCOMPARE(watcher.texts(), expected);
    for (const MessageBoxWatcher::SeenBox &box : watcher.boxes()) {
        QCOMPARE(box.title, QString::fromUtf8(ProgramSettings::title));
        QCOMPARE(box.buttonCount, 1);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QVERIFY(box.applicationModal);
    }
    QCOMPARE(fixture.form.Text1()->text(), QStringLiteral("25")); // no control changes
    QVERIFY(fixture.form.Label3()->isVisible());
}

void TestCredits::twiceShowsTheChainTwice()
{
    FormFixture fixture;
    MessageBoxWatcher watcher;
    fixture.form.copy()->trigger();
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
    fixture.form.copy()->trigger();
    QTRY_COMPARE(watcher.boxes().size(), 8u);
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
    QCOMPARE(watcher.texts().mid(4), watcher.texts().mid(0, 4));
}

void TestCredits::menuItemByItsMnemonic()
{
    FormFixture fixture;
    const QString caption = fixture.form.copy()->text();
    const qsizetype amp = caption.indexOf(u'&');
    QVERIFY(amp >= 0 && amp + 1 < caption.size());
    const QChar letter = caption.at(amp + 1).toUpper();
    MessageBoxWatcher watcher;
    QTest::keyClick(fixture.window(), Qt::Key(letter.unicode()), Qt::AltModifier);
    QTRY_COMPARE(watcher.boxes().size(), 4u);
}

// While a box is open, the pointer and the keys on the form do nothing; once
// the last box is dismissed the keyboard is back on the form.
void TestCredits::formTakesNoInputWhileABoxIsOpen()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    MessageBoxWatcher watcher(MessageBoxWatcher::Dismissal::LeaveOpen);
    form.copy()->trigger();
    QTRY_VERIFY(MessageBoxWatcher::openBox());

    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, fixture.at(form.Command1()));
    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, fixture.at(form.Command2()));
    QTest::keyClick(fixture.window(), Qt::Key_Return);
    QTest::keyClick(fixture.window(), Qt::Key_R, Qt::AltModifier);
    QCoreApplication::processEvents();
    QCOMPARE(form.Text1()->text(), QStringLiteral("25"));
    QCOMPARE(form.Text2()->text(), QStringLiteral("15"));
    QCOMPARE(form.Text3()->text(), QStringLiteral("Area"));
    QCOMPARE(watcher.boxes().size(), 1u);

    for (int box = 0; box < 4; ++box) {
        QTRY_COMPARE(watcher.boxes().size(), std::size_t(box + 1));
        QTest::keyClick(MessageBoxWatcher::openBox(), Qt::Key_Return);
    }
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
    QCOMPARE(watcher.boxes().size(), 4u);
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QCOMPARE(QApplication::focusWidget(), form.Command1());
    QTest::keyClick(fixture.window(), Qt::Key_Return);
    QCOMPARE(form.Text3()->text(), QStringLiteral("375"));
}

// A click on the form that was already queued behind the key that dismisses
// a box reaches the next box's wall, not the form: the chain goes on at once,
// without giving the form a turn in between.
void TestCredits::nothingSlipsInBetweenTwoBoxes()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    MessageBoxWatcher watcher(MessageBoxWatcher::Dismissal::LeaveOpen);
    form.copy()->trigger();
    QTRY_VERIFY(MessageBoxWatcher::openBox());

    QWindow *box = MessageBoxWatcher::openBox()->windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(box, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier));
    const QPointF onCompute = fixture.at(form.Command1());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            fixture.window(),
            new QMouseEvent(
                type, onCompute, fixture.window()->mapToGlobal(onCompute), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
    QTRY_COMPARE(watcher.boxes().size(), 2u);
    QCoreApplication::processEvents();
    QVERIFY(MessageBoxWatcher::openBox());
    QCOMPARE(form.Text3()->text(), QStringLiteral("Area"));
}

// A window system may deliver a key to a box it has already hidden (wine
// without a window manager takes about a second to take a box off the
// screen, and gives it the keys pressed meanwhile). Such a key dismisses
// nothing a second time: each box moves the chain on once, the boxes come
// in order, and after the last one the program goes on.
void TestCredits::aSecondKeyOnADismissedBox_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Escape") << Qt::Key_Escape;
}

void TestCredits::aSecondKeyOnADismissedBox()
{
    QFETCH(Qt::Key, key);
    FormFixture fixture;
    MessageBoxWatcher watcher(MessageBoxWatcher::Dismissal::LeaveOpen);
    fixture.form.copy()->trigger();

    for (std::size_t box = 1; box <= 4; ++box) {
        QTRY_COMPARE(watcher.boxes().size(), box);
        const QPointer<QMessageBox> shown = MessageBoxWatcher::openBox();
        QVERIFY(shown);
        QTRY_VERIFY(shown->isActiveWindow());
        QWidget *keyboard = shown->focusWidget();
        QTest::keyClick(keyboard, key);
        QVERIFY(shown && shown->isHidden());
        QTest::keyClick(keyboard, key); // the box is dismissed, not yet deleted
        QCOMPARE(watcher.boxes().size(), std::min<std::size_t>(box + 1, 4));
    }
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
    QCOMPARE(watcher.texts().last(), QString::fromUtf8(ProgramSettings::creditsTown));
    QTest::qWait(50);
    QCOMPARE(watcher.boxes().size(), 4u);
}

// Each test dismisses the boxes it opened: none is left over the next one.
void TestCredits::cleanup()
{
    QVERIFY(!runtime::MessageBoxes::anyOpen());
}

QTEST_MAIN(TestCredits)
#include "tst_credits.moc"
