// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fixture.h"
#include "graphical_button.h"
#include "message_box.h"
#include "message_box_watcher.h"
#include "program_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class TestAreaPerimeter : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row.
    void cleanup();
    void click_data();
    void click();
    void pastedBadInput_data();
    void pastedBadInput();
    void secondClickWritesTheSameTexts();
    void resultsBoxesAreNeverRead();
    void longResultsShowTheirFirstDigits_data();
    void longResultsShowTheirFirstDigits();
    void keyboardGoesToTheNamedBox_data();
    void keyboardGoesToTheNamedBox();
};

void TestAreaPerimeter::click_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("perimeter");
    // The area and perimeter columns hold what Text3 and Text4 must show afterwards. On an error
    // they keep "Area" and "Perimetro".
    QTest::addColumn<QString>("message"); // a part of the error report, empty when none

    // huge is 10^200, and its square, 10^400, is beyond the double range. largest is 10^308, which
    // still fits.
    const QString huge = "1" + QString(200, '0');
    const QString largest = "1" + QString(308, '0');
    // With the start values, 25 × 15 = 375 and 2 × (25 + 15) = 80.
    QTest::newRow("start values") << "25"
                                  << "15"
                                  << "375"
                                  << "80"
                                  << "";
    QTest::newRow("base 0") << "0"
                            << "9"
                            << "0"
                            << "18"
                            << "";
    // "007" is read as 7, giving 35 and 24.
    QTest::newRow("leading zeros") << "007"
                                   << "5"
                                   << "35"
                                   << "24"
                                   << "";
    // The comma is the decimal mark: 12.5 × 2 = 25, and 2 × 14.5 = 29.
    QTest::newRow("decimal comma") << "12,5"
                                   << "2"
                                   << "25"
                                   << "29"
                                   << "";
    // 94906265² is 9007199136250225. That is below 2^53 (9007199254740992), so the double holds it
    // exactly and every digit is shown.
    QTest::newRow("exact large area") << "94906265"
                                      << "94906265"
                                      << "9007199136250225"
                                      << "379625060"
                                      << "";
    QTest::newRow("empty base") << ""
                                << "15"
                                << "Area"
                                << "Perimetro"
                                << "«Base del rettangolo» è vuota";
    QTest::newRow("empty height") << "25"
                                  << ""
                                  << "Area"
                                  << "Perimetro"
                                  << "«Altezza del rettangolo» è vuota";
    // Both boxes are bad, but the message names the height, so the height is checked first.
    QTest::newRow("height is read first") << "abc"
                                          << "xyz"
                                          << "Area"
                                          << "Perimetro"
                                          << "«Altezza del rettangolo» c'è «xyz»";
    QTest::newRow("base beyond the double range") << QString("1" + QString(400, '0')) << "2"
                                                  << "Area"
                                                  << "Perimetro"
                                                  << "«Base del rettangolo» è troppo grande";
    QTest::newRow("area too large") << huge << huge << "Area"
                                    << "Perimetro"
                                    << "troppo grande";
    // 10^308 × 0.5 = 5E+307 fits and is written. The perimeter, 2 × (10^308 + 0.5), overflows, so
    // Text4 keeps "Perimetro".
    QTest::newRow("perimeter too large, area kept") << largest << "0,5"
                                                    << "5E+307"
                                                    << "Perimetro"
                                                    << "troppo grande";
}

void TestAreaPerimeter::click()
{
    QFETCH(QString, base);
    QFETCH(QString, height);
    QFETCH(QString, area);
    QFETCH(QString, perimeter);
    QFETCH(QString, message);

    FormFixture fixture;
    Form1 &form = fixture.form;
    // The cover is shown first so that the test can check that the click hides it, on success and
    // on error alike.
    form.Label4()->setVisible(true);
    form.Text1()->setText(base);
    form.Text2()->setText(height);
    // The watcher must exist before the click so that it records the box.
    MessageBoxWatcher watcher;

    form.Command1()->click();

    QVERIFY(form.Label4()->isHidden());
    QCOMPARE(form.Text3()->text(), area);
    QCOMPARE(form.Text4()->text(), perimeter);
    // The inputs are never rewritten, not even on an error.
    QCOMPARE(form.Text1()->text(), base);
    QCOMPARE(form.Text2()->text(), height);
    if (message.isEmpty()) {
        QCOMPARE(watcher.boxes().size(), 0u);
        return;
    }
    QCOMPARE(watcher.boxes().size(), 1u);
    QVERIFY2(watcher.boxes()[0].text.contains(message), qPrintable(watcher.boxes()[0].text));
    QCOMPARE(watcher.boxes()[0].title, QString::fromUtf8(ProgramSettings::title));
    QVERIFY(watcher.boxes()[0].applicationModal);

    // The program goes on: put the box right and click again.
    QTRY_VERIFY(!MessageBoxWatcher::openBox());
    // The second try gives 12 × 7 = 84 and 2 × 19 = 38, and opens no second box.
    form.Text1()->setText("12");
    form.Text2()->setText("7");
    form.Command1()->click();
    QCOMPARE(form.Text3()->text(), QStringLiteral("84"));
    QCOMPARE(form.Text4()->text(), QStringLiteral("38"));
    QCOMPARE(watcher.boxes().size(), 1u);
}

// Text pasted into the base box (Shift+Insert) is not filtered: a click then
// explains what is wrong, and nothing the pupil wrote is lost.
void TestAreaPerimeter::pastedBadInput_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    QTest::newRow("10000 digits") << QString(10000, '9') << "«Base del rettangolo» è troppo grande";
    QTest::newRow("1 and 400 zeros")
        << QString("1" + QString(400, '0')) << "«Base del rettangolo» è troppo grande";
    QTest::newRow("letters") << "dodici"
                             << "c'è «dodici», che non è un numero";
    QTest::newRow("emoji") << "\U0001F4D0"
                           << "c'è «\U0001F4D0», che non è un numero";
    // Arabic-Indic digits are refused like letters.
    QTest::newRow("arabic digits") << "\u0661\u0662"
                                   << "che non è un numero";
    // A box holding only blanks counts as empty.
    QTest::newRow("blanks only") << "   "
                                 << "«Base del rettangolo» è vuota";
}

void TestAreaPerimeter::pastedBadInput()
{
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    FormFixture fixture;
    Form1 &form = fixture.form;
    QGuiApplication::clipboard()->setText(pasted);
    // Selecting all first makes the paste replace "25" instead of adding to it.
    form.Text1()->selectAll();
    QTest::keyClick(form.Text1(), Qt::Key_Insert, Qt::ShiftModifier);
    // This check proves that the paste got past whatever filters typing.
    QCOMPARE(form.Text1()->text(), pasted);
    MessageBoxWatcher watcher;

    form.Command1()->click();

    QCOMPARE(watcher.boxes().size(), 1u);
    QVERIFY2(watcher.boxes()[0].text.contains(message), qPrintable(watcher.boxes()[0].text));
    QCOMPARE(form.Text1()->text(), pasted);
    QCOMPARE(form.Text2()->text(), QStringLiteral("15"));
    QCOMPARE(form.Text3()->text(), QStringLiteral("Area"));
    QCOMPARE(form.Text4()->text(), QStringLiteral("Perimetro"));
}

// The second click overwrites what was typed into Text3; it does not keep the edit.
void TestAreaPerimeter::secondClickWritesTheSameTexts()
{
    FormFixture fixture;
    fixture.form.Command1()->click();
    fixture.form.Text3()->setText("typed over");
    fixture.form.Command1()->click();
    QCOMPARE(fixture.form.Text3()->text(), QStringLiteral("375"));
    QCOMPARE(fixture.form.Text4()->text(), QStringLiteral("80"));
}

// Odd or empty text in Text3 and Text4 raises no message, because only Text1 and Text2 are read.
void TestAreaPerimeter::resultsBoxesAreNeverRead()
{
    FormFixture fixture;
    fixture.form.Text3()->setText("abc");
    fixture.form.Text4()->setText("");
    MessageBoxWatcher watcher;
    fixture.form.Command1()->click();
    QCOMPARE(watcher.boxes().size(), 0u);
    QCOMPARE(fixture.form.Text3()->text(), QStringLiteral("375"));
}

// A result longer than its box shows its first digits, as the box shows a
// text that begins with them: the left of the box is drawn the same.
void TestAreaPerimeter::longResultsShowTheirFirstDigits_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("area");
    QTest::newRow("16-digit area") << "12345678"
                                   << "98765432"
                                   << "1219326221002896";
    // 12345678901234567890 × 2 is above 2^53, so the area is written in E notation with a decimal
    // comma.
    QTest::newRow("area past 2^53") << "12345678901234567890"
                                    << "2"
                                    << "2,46913578024691E+19";
}

void TestAreaPerimeter::longResultsShowTheirFirstDigits()
{
    QFETCH(QString, base);
    QFETCH(QString, height);
    QFETCH(QString, area);
    FormFixture fixture;
    Form1 &form = fixture.form;
    form.Text1()->setText(base);
    form.Text2()->setText(height);

    form.Command1()->click();

    QCOMPARE(form.Text3()->text(), area);
    // This check makes sure the area really is wider than its box; otherwise the pixel comparison
    // below would prove nothing.
    QVERIFY(form.Text3()->fontMetrics().horizontalAdvance(area) > form.Text3()->width());
    for (QLineEdit *box : {form.Text3(), form.Text4()}) {
        const QString shown = box->text();
        // A cursor at 0 keeps the view scrolled to the start of the text.
        QCOMPARE(box->cursorPosition(), 0);
        const QImage whole = box->grab().toImage();
        box->setText(shown.left(3));
        const QImage beginning = box->grab().toImage();
        const int firstDigits = box->fontMetrics().horizontalAdvance(shown.left(3));
        // The strip compared is as wide as the first three characters. For "375" that is the width
        // of those three digits.
        const QRect left(0, 0, firstDigits, whole.height());
        QVERIFY2(whole.copy(left) == beginning.copy(left), qPrintable(shown));
    }
}

// After a message that names a box, the pupil types straight into it, over
// what it held; after any other message the keyboard is where it was.
void TestAreaPerimeter::keyboardGoesToTheNamedBox_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("keyboard"); // the control's object name
    const QString huge = "1" + QString(200, '0');
    QTest::newRow("empty base") << ""
                                << "15"
                                << "Text1";
    QTest::newRow("letters in both, height read first") << "abc"
                                                        << "x"
                                                        << "Text2";
    QTest::newRow("base too large") << QString("1" + QString(400, '0')) << "2"
                                    << "Text1";
    // When the message names no box, focus stays on Command1, the control the real click went to.
    QTest::newRow("area too large, no box named") << huge << huge << "Command1";
}

void TestAreaPerimeter::keyboardGoesToTheNamedBox()
{
    QFETCH(QString, base);
    QFETCH(QString, height);
    QFETCH(QString, keyboard);
    FormFixture fixture;
    Form1 &form = fixture.form;
    form.Text1()->setText(base);
    form.Text2()->setText(height);
    // LeaveOpen keeps the box up so that the test can dismiss it with Return, as a pupil would.
    MessageBoxWatcher watcher(MessageBoxWatcher::Dismissal::LeaveOpen);

    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, fixture.at(form.Command1()));
    QTRY_VERIFY(MessageBoxWatcher::openBox() && MessageBoxWatcher::openBox()->isActiveWindow());
    QTest::keyClick(MessageBoxWatcher::openBox(), Qt::Key_Return);
    // Focus is checked only once the form is active again.
    QTRY_COMPARE(QApplication::activeWindow(), &form);

    QCOMPARE(QApplication::focusWidget()->objectName(), keyboard);
    if (keyboard.startsWith("Text")) {
        // The key goes to the window, so it reaches whatever control has the focus. A result of
        // "7", not the old text plus 7, shows the typing replaced what the box held.
        QTest::keyClick(fixture.window(), Qt::Key_7);
        const bool base7 = keyboard == "Text1";
        QCOMPARE(form.Text1()->text(), base7 ? QStringLiteral("7") : base);
        QCOMPARE(form.Text2()->text(), base7 ? height : QStringLiteral("7"));
    }
}

// Each test dismisses the boxes it opened: none is left over the next one.
void TestAreaPerimeter::cleanup()
{
    QVERIFY(!runtime::MessageBoxes::anyOpen());
}

// QTEST_MAIN builds a full QApplication, which these widget tests need.
QTEST_MAIN(TestAreaPerimeter)
#include "tst_area_perimeter.moc"
