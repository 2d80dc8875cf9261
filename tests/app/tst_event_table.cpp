#include "form_fixture.h"
#include "graphical_button.h"
#include "message_box_watcher.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

class TestEventTable : public QObject
{
    Q_OBJECT

private slots:
    void buttonsByKeyboard_data();
    void buttonsByKeyboard();
    void buttonsByPointer();
    void eventsWithoutHandlerChangeNothing();
    void programGoesOnAfterAnError();
};

void TestEventTable::buttonsByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestEventTable::buttonsByKeyboard()
{
    QFETCH(int, key);
    FormFixture fixture;
    Form1 &form = fixture.form;
    QCOMPARE(QApplication::focusWidget(), form.Command1());
    QTest::keyClick(fixture.window(), Qt::Key(key));
    QTRY_COMPARE(form.Text3()->text(), QStringLiteral("375"));
    QCOMPARE(form.Text4()->text(), QStringLiteral("80"));

    form.Command2()->setFocus();
    QTest::keyClick(fixture.window(), Qt::Key(key));
    QTRY_VERIFY(form.Text1()->text() != QStringLiteral("25") ||
                form.Text2()->text() != QStringLiteral("15"));
}

void TestEventTable::buttonsByPointer()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    form.Text1()->setText("12");
    form.Text2()->setText("7");
    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, fixture.at(form.Command1()));
    QCOMPARE(form.Text3()->text(), QStringLiteral("84"));
    QCOMPARE(form.Text4()->text(), QStringLiteral("38"));
    // A right click is no click.
    form.Text1()->setText("2");
    QTest::mouseClick(fixture.window(), Qt::RightButton, {}, fixture.at(form.Command1()));
    QCOMPARE(form.Text3()->text(), QStringLiteral("84"));
}

void TestEventTable::eventsWithoutHandlerChangeNothing()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    BeepCounter beeps;
    MessageBoxWatcher watcher;
    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, fixture.at(form.Label1(), {5, 80}));
    QTest::mouseDClick(fixture.window(), Qt::LeftButton, {}, fixture.at(form.Text1()));
    QTest::keyClicks(form.Text3(), "x");
    QCOMPARE(form.Text1()->text(), QStringLiteral("25"));
    QCOMPARE(form.Text3()->text(), QStringLiteral("Areax"));
    QCOMPARE(form.Text4()->text(), QStringLiteral("Perimetro"));
    QVERIFY(form.Label4()->isHidden());
    QCOMPARE(beeps.count(), 0);
    QCOMPARE(watcher.boxes().size(), 0u);
}

void TestEventTable::programGoesOnAfterAnError()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    MessageBoxWatcher watcher;
    form.Text1()->setFocus();
    form.Text1()->setCursorPosition(0);
    QTest::keyClick(fixture.window(), Qt::Key_Delete);
    QTest::keyClick(fixture.window(), Qt::Key_Delete);
    QCOMPARE(form.Text1()->text(), QString());
    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, fixture.at(form.Command1()));
    QCOMPARE(watcher.boxes().size(), 1u);
    QCOMPARE(watcher.boxes()[0].icon, QMessageBox::Warning);
    QCOMPARE(form.Text3()->text(), QStringLiteral("Area"));
    QTRY_VERIFY(!MessageBoxWatcher::openBox());

    QTest::keyClicks(form.Text1(), "12");
    QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, fixture.at(form.Command1()));
    QCOMPARE(form.Text3()->text(), QStringLiteral("180"));
    QCOMPARE(watcher.boxes().size(), 1u);
}

QTEST_MAIN(TestEventTable)
#include "tst_event_table.moc"
