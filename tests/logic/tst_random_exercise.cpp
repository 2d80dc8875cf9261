// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The random exercise's drawing rule on its own, with a frozen clock: many
// thousands of exercises without a window.

#include "frozen_clock.h"
#include "generator.h"
#include "random_exercise.h"

#include <array>
#include <cmath>
#include <QTest>

class TestRandomExercise : public QObject
{
    Q_OBJECT

private slots:
    void heightsAreDrawnUntilOneFits();
    void basesAndHeightsCoverTheirRanges();
    void drawsRoundHalvesToEven_data();
    void drawsRoundHalvesToEven();
};

// Bases of 100 or more keep the first height; smaller ones draw again until a
// height fits, and a base of 0 ends only on a height of 0.
void TestRandomExercise::heightsAreDrawnUntilOneFits()
{
    FrozenClock clock(7);
    int redrawn = 0;
    int zeroBases = 0;
    for (int exercise = 0; exercise < 200'000 && zeroBases < 5; ++exercise) {
        clock.readings = 0;
        const RandomExercise drawn = drawRandomExercise();
        const int heightDraws = clock.readings - 1;
        QVERIFY(drawn.base >= 0 && drawn.base <= 1000);
        QVERIFY(drawn.height >= 0 && drawn.height <= 100);
        QVERIFY(drawn.height <= drawn.base);
        QVERIFY(heightDraws >= 1);
        if (drawn.base >= 100)
            QCOMPARE(heightDraws, 1);
        redrawn += heightDraws > 1;
        if (drawn.base == 0) {
            ++zeroBases;
            QCOMPARE(drawn.height, 0);
        }
    }
    QVERIFY(redrawn > 0);
    QCOMPARE(zeroBases, 5);
}

void TestRandomExercise::basesAndHeightsCoverTheirRanges()
{
    FrozenClock clock(2024);
    constexpr int exercises = 50'000;
    std::array<int, 10> baseTenths{};
    std::array<int, 10> heightTenths{};
    int fullBase = 0;
    int fullHeight = 0;
    for (int exercise = 0; exercise < exercises; ++exercise) {
        const RandomExercise drawn = drawRandomExercise();
        ++baseTenths[std::size_t(std::min(drawn.base / 100, 9))];
        if (drawn.base >= 100)
            ++heightTenths[std::size_t(std::min(drawn.height / 10, 9))];
        fullBase += drawn.base == 1000;
        fullHeight += drawn.height == 100;
    }
    for (const int count : baseTenths)
        QVERIFY2(count > exercises / 10 * 0.9 && count < exercises / 10 * 1.1,
                 qPrintable(QString::number(count)));
    const int tallEnough = exercises - baseTenths[0];
    for (const int count : heightTenths)
        QVERIFY2(count > tallEnough / 10 * 0.9 && count < tallEnough / 10 * 1.1,
                 qPrintable(QString::number(count)));
    // The ends are reached, by rounding up from the last half step.
    QVERIFY(fullBase > 0);
    QVERIFY(fullHeight > 0);
}

void TestRandomExercise::drawsRoundHalvesToEven_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<float>("scale");
    QTest::addColumn<bool>("exactHalf"); // the product is an exact half
    QTest::addColumn<int>("whole");
    QTest::newRow("2.5 of the base") << 2.5f / 1000.0f << 1000.0f << true << 2;
    QTest::newRow("3.5 of the base") << 3.5f / 1000.0f << 1000.0f << true << 4;
    QTest::newRow("0.5 of the height") << 0.5f / 100.0f << 100.0f << true << 0;
    QTest::newRow("highest draw") << 1.0f - 0x1.0p-24f << 1000.0f << false << 1000;
    QTest::newRow("lowest draw") << 0.0f << 100.0f << false << 0;
}

void TestRandomExercise::drawsRoundHalvesToEven()
{
    QFETCH(float, draw);
    QFETCH(float, scale);
    QFETCH(bool, exactHalf);
    QFETCH(int, whole);
    if (exactHalf)
        QCOMPARE(std::fmod(draw * scale, 1.0f), 0.5f);
    QCOMPARE(int(wholeFromDraw(draw, scale)), whole);
}

QTEST_GUILESS_MAIN(TestRandomExercise)
#include "tst_random_exercise.moc"
