// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fixture.h"
#include "frozen_clock.h"
#include "generator.h"
#include "graphical_button.h"
#include "random_data.h"

#include <array>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <set>

namespace {

// Accepts "0" or a digit run without a leading zero. It rejects an empty string, a sign, a decimal
// point, spaces, and forms such as "007".
bool isPlainWhole(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)$"));
    return plain.match(text).hasMatch();
}

} // namespace

// Clicks Command2 (Dati casuali) and checks the base and height it writes into Text1 and Text2.
class TestRandomData : public QObject
{
    Q_OBJECT

private slots:
    void manyClicksGiveValidVaryingPairs();
    void heightDrawsFollowTheBase();
    void basesCoverTheRange();
    void clickHidesCoverAndKeepsResults();
};

void TestRandomData::manyClicksGiveValidVaryingPairs()
{
    FormFixture fixture;
    FrozenClock clock(1);
    std::set<std::pair<int, int>> pairs;
    // Across 2000 clicks every base is at most 1000, every height at most 100 and never above its
    // base. More than 1800 of the pairs must be distinct.
    for (int click = 0; click < 2000; ++click) {
        fixture.form.Command2()->click();
        const QString base = fixture.form.Text1()->text();
        const QString height = fixture.form.Text2()->text();
        QVERIFY2(isPlainWhole(base) && isPlainWhole(height), qPrintable(base + "/" + height));
        const int b = base.toInt();
        const int h = height.toInt();
        QVERIFY(b <= 1000 && h <= 100 && h <= b);
        pairs.insert({b, h});
    }
    QVERIFY2(pairs.size() > 1800, qPrintable(QString::number(pairs.size())));
}

// Bases of 100 or more take the first height; smaller ones draw until one
// fits, and a base of 0 ends only on a height of 0. The loop must end even
// with the clock frozen: a cap on clicks keeps a faulty generator from
// hanging the test.
void TestRandomData::heightDrawsFollowTheBase()
{
    FormFixture fixture;
    FrozenClock clock(7);
    int smallBases = 0;
    int zeroBases = 0;
    // The loop stops after three zero bases or after 20000 clicks, whichever comes first.
    for (int click = 0; click < 20000 && zeroBases < 3; ++click) {
        // Readings are counted per click. The test takes one reading for the base and counts the
        // rest as height draws.
        clock.readings = 0;
        fixture.form.Command2()->click();
        const int base = fixture.form.Text1()->text().toInt();
        const int height = fixture.form.Text2()->text().toInt();
        const int heightDraws = clock.readings - 1;
        QVERIFY(heightDraws >= 1);
        if (base >= 100) {
            QCOMPARE(heightDraws, 1);
        } else {
            ++smallBases;
            QVERIFY(height <= base);
        }
        if (base == 0) {
            ++zeroBases;
            QCOMPARE(height, 0);
        }
    }
    QVERIFY(smallBases > 0);
    QVERIFY2(zeroBases > 0, "no base of 0 came up");
}

void TestRandomData::basesCoverTheRange()
{
    FormFixture fixture;
    FrozenClock clock(2024);
    constexpr int clicks = 10000;
    // One counter per hundred. A base of 1000 gives 10 and is folded into the last counter by
    // std::min: 950 → 9, 1000 → 9.
    std::array<int, 10> tenths{};
    for (int click = 0; click < clicks; ++click) {
        fixture.form.Command2()->click();
        const int base = fixture.form.Text1()->text().toInt();
        ++tenths[std::size_t(std::min(base / 100, 9))];
    }
    // With 10000 clicks each tenth expects 1000, so each count must lie strictly between 800 and
    // 1200.
    for (const int count : tenths)
        QVERIFY2(count > clicks / 10 * 0.8 && count < clicks / 10 * 1.2,
                 qPrintable(QString::number(count)));
}

// The click hides the cover label Label4 and leaves whatever Text3 and Text4 hold, typed or not.
void TestRandomData::clickHidesCoverAndKeepsResults()
{
    FormFixture fixture;
    fixture.form.Label4()->setVisible(true);
    fixture.form.Text3()->setText("123");
    fixture.form.Text4()->setText("typed");
    fixture.form.Command2()->click();
    QVERIFY(fixture.form.Label4()->isHidden());
    QCOMPARE(fixture.form.Text3()->text(), QStringLiteral("123"));
    QCOMPARE(fixture.form.Text4()->text(), QStringLiteral("typed"));
}

QTEST_MAIN(TestRandomData)
#include "tst_random_data.moc"
