// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A storm of random events on the real window: pointer moves, presses and
// releases of every button at random points, random characters typed into
// random controls, and clicks on both buttons. After every event the
// program's invariants are checked. The seed is fixed, so a failure repeats.

#include "form_fixture.h"
#include "form_surface.h"
#include "graphical_button.h"
#include "message_box.h"
#include "message_box_watcher.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <random>

namespace {

constexpr int stormEvents = 100000;
constexpr unsigned stormSeed = 20261213;

enum class Step
{
    Move,
    Press,
    Release,
    Key,
    ClickCompute,
    ClickRandom,
};

} // namespace

class TestStorm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void randomEvents();

private:
    QChar randomCharacter();
    QPoint randomPoint(QSize within);

    std::mt19937 m_random{stormSeed};
};

QChar TestStorm::randomCharacter()
{
    static const QString unusual = QStringLiteral("èéàòù€°§\u0661\u0662\uff11\u00a0\u200b");
    std::uniform_int_distribution<int> pick(0, 159);
    const int n = pick(m_random);
    return n < 128 ? QChar(n) : unusual.at((n - 128) % unusual.size());
}

QPoint TestStorm::randomPoint(QSize within)
{
    std::uniform_int_distribution<int> x(0, within.width() - 1);
    std::uniform_int_distribution<int> y(0, within.height() - 1);
    return {x(m_random), y(m_random)};
}

void TestStorm::randomEvents()
{
    FormFixture fixture;
    Form1 &form = fixture.form;
    QWindow *window = fixture.window();
    MessageBoxWatcher watcher;
    int resultsChecked = 0;
    const QList<QWidget *> keyTargets = {form.Text1(),    form.Text2(),   form.Text3(),
                                         form.Text4(),    form.List1(),   form.List2(),
                                         form.Command1(), form.Command2()};
    const std::array<Qt::MouseButton, 3> buttons = {Qt::LeftButton, Qt::RightButton,
                                                    Qt::MiddleButton};
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]*$"));
    std::uniform_int_distribution<int> stepKind(0, 5);
    std::uniform_int_distribution<int> anyButton(0, 2);
    std::uniform_int_distribution<int> anyKeyTarget(0, int(keyTargets.size()) - 1);
    bool introGone = false;

    for (int event = 0; event < stormEvents; ++event) {
        const QString area = form.Text3()->text();
        const QString perimeter = form.Text4()->text();
        const auto step = Step(stepKind(m_random));
        const QPoint where = fixture.at(form.surface(), randomPoint(form.surface()->size()));
        QWidget *keyTarget = nullptr;
        switch (step) {
        case Step::Move:
            QTest::mouseMove(window, where);
            break;
        case Step::Press:
            QTest::mousePress(window, buttons[std::size_t(anyButton(m_random))], {}, where);
            break;
        case Step::Release:
            QTest::mouseRelease(window, buttons[std::size_t(anyButton(m_random))], {}, where);
            break;
        case Step::Key: {
            keyTarget = keyTargets[anyKeyTarget(m_random)];
            const QString text(randomCharacter());
            QTest::sendKeyEvent(QTest::Press, keyTarget, Qt::Key_unknown, text, {});
            QTest::sendKeyEvent(QTest::Release, keyTarget, Qt::Key_unknown, text, {});
            break;
        }
        case Step::ClickCompute:
            QTest::mouseClick(window, Qt::LeftButton, {}, fixture.at(form.Command1()));
            break;
        case Step::ClickRandom:
            QTest::mouseClick(window, Qt::LeftButton, {}, fixture.at(form.Command2()));
            break;
        }
        // A right click on a box opens its menu; close it before the next event.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        // An error box is answered before the next event, as a pupil must.
        QTRY_VERIFY2(!MessageBoxWatcher::openBox(),
                     qPrintable(QStringLiteral("event %1").arg(event)));

        const QString context = QStringLiteral("event %1").arg(event);
        QVERIFY2(digitsOnly.match(form.Text1()->text()).hasMatch(), qPrintable(context));
        QVERIFY2(digitsOnly.match(form.Text2()->text()).hasMatch(), qPrintable(context));
        const bool typedIntoResults = keyTarget == form.Text3() || keyTarget == form.Text4();
        const bool computeMayHaveRun =
            step == Step::ClickCompute || step == Step::Release || keyTarget == form.Command1();
        if (form.Text3()->text() != area || form.Text4()->text() != perimeter) {
            QVERIFY2(typedIntoResults || computeMayHaveRun, qPrintable(context));
            // Worked out here in whole numbers, as a pupil would, while they
            // stay exact; longer boxes are left to the number tests.
            const QString baseText = form.Text1()->text();
            const QString heightText = form.Text2()->text();
            if (!typedIntoResults && !baseText.isEmpty() && !heightText.isEmpty() &&
                baseText.size() <= 7 && heightText.size() <= 7) {
                const qint64 base = baseText.toLongLong();
                const qint64 height = heightText.toLongLong();
                QCOMPARE(form.Text3()->text(), QString::number(base * height));
                QCOMPARE(form.Text4()->text(), QString::number(2 * base + 2 * height));
                ++resultsChecked;
            }
        }
        introGone = introGone || form.Label3()->isHidden();
        QVERIFY2(!(introGone && form.Label3()->isVisible()), qPrintable(context));
        if (event % 1000 == 0)
            QCoreApplication::processEvents();
    }
    // The storm computed often enough for its comparisons to mean something.
    QVERIFY2(resultsChecked >= 1000, qPrintable(QString::number(resultsChecked)));

    // Still answering: with every button let go, a plain exercise computes as always.
    for (const Qt::MouseButton button : buttons)
        QTest::mouseRelease(window, button, {}, fixture.at(form.surface(), {30, 150}));
    QCoreApplication::processEvents();
    QVERIFY(form.isVisible());
    form.Text1()->setText("12");
    form.Text2()->setText("7");
    QTest::mouseClick(window, Qt::LeftButton, {}, fixture.at(form.Command1()));
    QCOMPARE(form.Text3()->text(), QStringLiteral("84"));
    QCOMPARE(form.Text4()->text(), QStringLiteral("38"));
}

// Each test dismisses the boxes it opened: none is left over the next one.
void TestStorm::cleanup()
{
    QVERIFY(!runtime::MessageBoxes::anyOpen());
}

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
