#include "form_fixture.h"
#include "message_box_watcher.h"
#include "program_settings.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

Q_DECLARE_METATYPE(MessageBoxWatcher::Dismissal)

class TestCredits : public QObject
{
    Q_OBJECT

private slots:
    void chainOfFourBoxes_data();
    void chainOfFourBoxes();
    void twiceShowsTheChainTwice();
    void menuItemByItsMnemonic();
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

    const QStringList expected = {QStringLiteral(" Ciao da"),
                                  QString::fromUtf8(ProgramSettings::creditsNames),
                                  QString::fromUtf8(ProgramSettings::creditsStreet),
                                  QString::fromUtf8(ProgramSettings::creditsTown)};
    QCOMPARE(watcher.texts(), expected);
    for (const MessageBoxWatcher::SeenBox &box : watcher.boxes()) {
        QCOMPARE(box.title, QStringLiteral("Rettangolo"));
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
    fixture.form.copy()->trigger();
    QCOMPARE(watcher.boxes().size(), 8u);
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

QTEST_MAIN(TestCredits)
#include "tst_credits.moc"
