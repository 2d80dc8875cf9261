// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

class TestDigitEntry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keys_data();
    void keys();
    void bothBoxesAreFiltered();
    void resultBoxesAreNotFiltered();
    void digitReplacesTheSelection();
    void tabMovesTheFocusWithoutBeep();
    void inputMethodTextIsFiltered_data();
    void inputMethodTextIsFiltered();
};

void TestDigitEntry::init()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
}

// Keys as the X server delivers them: Ctrl+letter carries its control
// character, Delete carries "\x7f" though it types nothing.
void TestDigitEntry::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // Text1 starts as "25". With the caret at 2, after the '5', a typed '1' goes to the end and
    // gives "251".
    QTest::newRow("digit at the end") << int(Qt::Key_1) << "1" << none << 2 << "251" << 0;
    QTest::newRow("digit at the start") << int(Qt::Key_9) << "9" << none << 0 << "925" << 0;
    QTest::newRow("keypad digit") << int(Qt::Key_0) << "0" << int(Qt::KeypadModifier) << 2 << "250"
                                  << 0;
    // A refused key leaves the text as it was and beeps exactly once.
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << none << 2 << "25" << 1;
    QTest::newRow("capital letter")
        << int(Qt::Key_Z) << "Z" << int(Qt::ShiftModifier) << 2 << "25" << 1;
    QTest::newRow("accented letter") << int(Qt::Key_Egrave) << "è" << none << 2 << "25" << 1;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << none << 2 << "25" << 1;
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << none << 2 << "25" << 1;
    QTest::newRow("plus") << int(Qt::Key_Plus) << "+" << none << 2 << "25" << 1;
    QTest::newRow("comma") << int(Qt::Key_Comma) << "," << none << 2 << "25" << 1;
    QTest::newRow("period") << int(Qt::Key_Period) << "." << none << 2 << "25" << 1;
    // Backspace is refused like a letter: the '5' before the caret stays and the box beeps.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << none << 2 << "25" << 1;
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << none << 2 << "25" << 1;
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << none << 2 << "25" << 1;
    // A paste would put the clipboard's "99" into the box. The text stays "25" instead.
    QTest::newRow("ctrl+v does not paste") << int(Qt::Key_V) << "\x16" << ctrl << 2 << "25" << 1;
    QTest::newRow("ctrl+c") << int(Qt::Key_C) << "\x03" << ctrl << 2 << "25" << 1;
    // A caret of -1 selects all, so a cut would empty the box and put "25" on the clipboard.
    // Neither happens.
    QTest::newRow("ctrl+x does not cut") << int(Qt::Key_X) << "\x18" << ctrl << -1 << "25" << 1;
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << "\x01" << ctrl << 2 << "25" << 1;
    QTest::newRow("ctrl+z does not undo") << int(Qt::Key_Z) << "\x1a" << ctrl << 2 << "25" << 1;
    // The same Ctrl+V, this time carrying the plain letter instead of its control character.
    QTest::newRow("ctrl+v offscreen style") << int(Qt::Key_V) << "v" << ctrl << 2 << "25" << 1;
    // A browser gives Backspace, Enter and Escape no text, and arrows none.
    QTest::newRow("backspace, browser") << int(Qt::Key_Backspace) << "" << none << 2 << "25" << 1;
    QTest::newRow("enter, browser") << int(Qt::Key_Return) << "" << none << 2 << "25" << 1;
    QTest::newRow("keypad enter, browser")
        << int(Qt::Key_Enter) << "" << int(Qt::KeypadModifier) << 2 << "25" << 1;
    QTest::newRow("escape, browser") << int(Qt::Key_Escape) << "" << none << 2 << "25" << 1;
    // An arrow only moves the caret, so it is not refused and gives no beep.
    QTest::newRow("left arrow") << int(Qt::Key_Left) << "" << none << 2 << "25" << 0;
    // Delete removes the character after the caret: at 0 the '2' goes, leaving "5". Its "\x7f"
    // text is neither typed nor refused.
    QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << none << 0 << "5" << 0;
    // At caret 1 the '5' goes, leaving "2".
    QTest::newRow("delete with no text") << int(Qt::Key_Delete) << "" << none << 1 << "2" << 0;
    // Shift+Insert is still let through: it pastes the clipboard's "99" at the end of "25".
    QTest::newRow("shift+insert pastes")
        << int(Qt::Key_Insert) << "" << int(Qt::ShiftModifier) << 2 << "2599" << 0;
}

// Each row gets a fresh form, so every key starts from "25" and the clipboard from "99".
void TestDigitEntry::keys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(int, caret);
    QFETCH(QString, after);
    QFETCH(int, beeps);

    FormFixture fixture;
    QLineEdit *box = fixture.form.Text1();
    box->setFocus();
    // A negative caret means a full selection, the only state in which a cut could take text.
    if (caret < 0)
        box->selectAll();
    else
        box->setCursorPosition(caret);
    BeepCounter beepCounter;

    const auto keyboard = Qt::KeyboardModifiers(modifiers);
    // Both press and release carry the same text and modifiers, as the rows describe a real
    // keyboard's delivery.
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key(key), text, keyboard);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key(key), text, keyboard);

    QCOMPARE(box->text(), after);
    QCOMPARE(beepCounter.count(), beeps);
    // The clipboard keeps the "99" put there before the test, so no key copied or cut into it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
}

// Each box gets "7x,8" at its end. The digits are kept and 'x' and ',' are refused: "25" becomes
// "2578", "15" becomes "1578", and two beeps per box make four.
void TestDigitEntry::bothBoxesAreFiltered()
{
    FormFixture fixture;
    BeepCounter beepCounter;
    for (QLineEdit *box : {fixture.form.Text1(), fixture.form.Text2()}) {
        box->setCursorPosition(box->text().size());
        QTest::keyClicks(box, "7x,8");
    }
    QCOMPARE(fixture.form.Text1()->text(), QStringLiteral("2578"));
    QCOMPARE(fixture.form.Text2()->text(), QStringLiteral("1578"));
    QCOMPARE(beepCounter.count(), 4);
}

// Text3 and Text4 start as "Area" and "Perimetro" and take any character, with no beep.
void TestDigitEntry::resultBoxesAreNotFiltered()
{
    FormFixture fixture;
    BeepCounter beepCounter;
    for (QLineEdit *box : {fixture.form.Text3(), fixture.form.Text4()}) {
        box->setCursorPosition(box->text().size());
        QTest::keyClicks(box, " x-1,");
    }
    QCOMPARE(fixture.form.Text3()->text(), QStringLiteral("Area x-1,"));
    QCOMPARE(fixture.form.Text4()->text(), QStringLiteral("Perimetro x-1,"));
    QCOMPARE(beepCounter.count(), 0);
}

void TestDigitEntry::digitReplacesTheSelection()
{
    FormFixture fixture;
    QLineEdit *box = fixture.form.Text2();
    // The selection covers the "1" of "15", so the typed '4' replaces it and gives "45".
    box->setSelection(0, 1);
    QTest::keyClick(box, Qt::Key_4);
    QCOMPARE(box->text(), QStringLiteral("45"));
}

// Tab and Backtab leave a filtered box without a beep and without touching its text.
void TestDigitEntry::tabMovesTheFocusWithoutBeep()
{
    FormFixture fixture;
    fixture.form.Text1()->setFocus();
    BeepCounter beepCounter;
    QTest::keyClick(fixture.window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fixture.form.Text2());
    // Backtab is sent with Shift held, as a keyboard sends Shift+Tab.
    QTest::keyClick(fixture.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), fixture.form.Text1());
    QCOMPARE(beepCounter.count(), 0);
    QCOMPARE(fixture.form.Text1()->text(), QStringLiteral("25"));
}

// Commit strings as an input method delivers them. Only the digits '0' to '9' are kept, in order.
void TestDigitEntry::inputMethodTextIsFiltered_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");
    QTest::newRow("digits") << "30"
                            << "2530" << 0;
    QTest::newRow("accented letter") << "é"
                                     << "25" << 1;
    // The digits 5 and 6 are kept around the refused 'é', so "25" becomes "2556" with one beep.
    QTest::newRow("mixed") << "5é6"
                           << "2556" << 1;
    // The emoji is two UTF-16 units but one character, refused with one beep.
    QTest::newRow("emoji") << "\U0001F600"
                           << "25" << 1;
    // Refused characters that come at once beep once, not once each.
    QTest::newRow("arabic digits") << "\u0661\u0662"
                                   << "25" << 1;
    // The digits 1, 2 and 3 are kept. The letters and the newline are refused together with one
    // beep.
    QTest::newRow("digits among letters") << "1a2b3c\n"
                                          << "25123" << 1;
}

void TestDigitEntry::inputMethodTextIsFiltered()
{
    QFETCH(QString, commit);
    QFETCH(QString, after);
    QFETCH(int, beeps);

    FormFixture fixture;
    QLineEdit *box = fixture.form.Text1();
    // The caret goes to the end of "25", so kept digits are appended.
    box->setCursorPosition(2);
    BeepCounter beepCounter;
    // The event carries only a commit string and no preedit text, so it inserts text as a finished
    // entry.
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(box, &event);
    QCOMPARE(box->text(), after);
    QCOMPARE(beepCounter.count(), beeps);
}

QTEST_MAIN(TestDigitEntry)
#include "tst_digit_entry.moc"
