#include "logic/generator.h"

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

void TestGenerator::init()
{
    runtime::seedGenerator(12345);
    runtime::setGeneratorClock([] { return std::uint64_t{42}; });
}

void TestGenerator::cleanup()
{
    runtime::setGeneratorClock({});
}

void TestGenerator::drawsLieInTheUnitInterval()
{
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float r = runtime::nextRandom();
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
        runtime::randomize();
        draws.insert(runtime::nextRandom());
    }
    QVERIFY2(draws.size() > 990, qPrintable(QString::number(draws.size())));

    std::set<float> withoutDrawsBetween;
    for (int i = 0; i < 100; ++i) {
        runtime::randomize();
        runtime::randomize();
        withoutDrawsBetween.insert(runtime::nextRandom());
    }
    QVERIFY(withoutDrawsBetween.size() > 95);
}

void TestGenerator::sameSeedAndClockGiveTheSameSequence()
{
    std::vector<float> first;
    for (int i = 0; i < 10; ++i) {
        runtime::randomize();
        first.push_back(runtime::nextRandom());
    }
    init();
    for (int i = 0; i < 10; ++i) {
        runtime::randomize();
        QCOMPARE(runtime::nextRandom(), first[std::size_t(i)]);
    }
}

void TestGenerator::theClockChangesTheSequence()
{
    runtime::randomize();
    const float atFortyTwo = runtime::nextRandom();
    runtime::seedGenerator(12345);
    runtime::setGeneratorClock([] { return std::uint64_t{43}; });
    runtime::randomize();
    QVERIFY(runtime::nextRandom() != atFortyTwo);
}

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
