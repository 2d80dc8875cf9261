// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generator.h"

#include <QTest>
#include <set>

class TestGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drawsLieInTheUnitInterval();
    void reseedsOnAFrozenClockStillMoveOn();
    void sameSeedAndClockGiveTheSameSequence();
    void theClockChangesTheSequence();
};

// Runs before each test slot with seed 12345 and a clock that always reads 42, so every test
// starts from the same generator state.
void TestGenerator::init()
{
    logic::seedGenerator(12345);
    logic::setGeneratorClock([] { return std::uint64_t{42}; });
}

void TestGenerator::cleanup()
{
    // After each test, the fixed clock is replaced by an empty value.
    logic::setGeneratorClock({});
}

void TestGenerator::drawsLieInTheUnitInterval()
{
    float lowest = 1.0f;
    float highest = 0.0f;
    // A hundred thousand draws must all lie in [0, 1) and come within 0.001 of both ends, so the
    // draws spread over the whole interval and not a narrow band.
    for (int i = 0; i < 100000; ++i) {
        const float r = logic::nextRandom();
        QVERIFY(r >= 0.0f && r < 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    QVERIFY(lowest < 0.001f);
    QVERIFY(highest > 0.999f);
}

// Reseeding with an unchanged clock reading must not restart the sequence:
// the random exercise draws until a height fits and depends on it.
void TestGenerator::reseedsOnAFrozenClockStillMoveOn()
{
    std::set<float> draws;
    for (int i = 0; i < 1000; ++i) {
        logic::randomize();
        draws.insert(logic::nextRandom());
    }
    // Allowing for a few repeats, 1000 reseeds on a frozen clock must give nearly 1000 different
    // draws.
    QVERIFY2(draws.size() > 990, qPrintable(QString::number(draws.size())));

    std::set<float> withoutDrawsBetween;
    for (int i = 0; i < 100; ++i) {
        // Two reseeds in a row, with no draw between them, must still not bring back an earlier
        // value.
        logic::randomize();
        logic::randomize();
        withoutDrawsBetween.insert(logic::nextRandom());
    }
    QVERIFY(withoutDrawsBetween.size() > 95);
}

void TestGenerator::sameSeedAndClockGiveTheSameSequence()
{
    std::vector<float> first;
    for (int i = 0; i < 10; ++i) {
        logic::randomize();
        first.push_back(logic::nextRandom());
    }
    // Calling init again restores the seed and the clock, so the same ten steps must repeat the
    // first sequence draw for draw.
    init();
    for (int i = 0; i < 10; ++i) {
        logic::randomize();
        QCOMPARE(logic::nextRandom(), first[std::size_t(i)]);
    }
}

void TestGenerator::theClockChangesTheSequence()
{
    logic::randomize();
    const float atFortyTwo = logic::nextRandom();
    // Only the clock reading differs here: 43 against 42.
    logic::seedGenerator(12345);
    logic::setGeneratorClock([] { return std::uint64_t{43}; });
    logic::randomize();
    QVERIFY(logic::nextRandom() != atFortyTwo);
}

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
