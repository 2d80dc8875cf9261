// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rectangle's arithmetic, apart from any window.

#include "rectangle.h"
#include "runtime_error.h"

#include <cmath>
#include <QTest>

// Tests the area and perimeter functions on their own: exact values for ordinary sides, and a
// RuntimeError whenever a result leaves the double range.
class TestRectangle : public QObject
{
    Q_OBJECT

private slots:
    void arithmetic_data();
    void arithmetic();
    void beyondTheDoubleRange_data();
    void beyondTheDoubleRange();
};

void TestRectangle::arithmetic_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("perimeter");
    // 25 × 15 = 375, and 2 × (25 + 15) = 80.
    QTest::newRow("start values") << 25.0 << 15.0 << 375.0 << 80.0;
    QTest::newRow("base 0") << 0.0 << 9.0 << 0.0 << 18.0;
    // 94906265² = 9007199136250225 is below 2^53, so the product is exact; the perimeter is 4 ×
    // 94906265 = 379625060.
    QTest::newRow("exact below 2^53")
        << 94906265.0 << 94906265.0 << 9007199136250225.0 << 379625060.0;
    QTest::newRow("fractions") << 12.5 << 2.0 << 25.0 << 29.0;
}

void TestRectangle::arithmetic()
{
    QFETCH(double, base);
    QFETCH(double, height);
    QFETCH(double, area);
    QFETCH(double, perimeter);
    QCOMPARE(rectangleArea(base, height), area);
    QCOMPARE(rectanglePerimeter(base, height), perimeter);
}

void TestRectangle::beyondTheDoubleRange_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("areaFails");
    QTest::addColumn<bool>("perimeterFails");
    // 1e200 × 1e200 = 1e400 overflows while the perimeter, about 4e200, fits; with 1e308 the area
    // fits, but twice 1e308 is past the largest double, about 1.8e308.
    QTest::newRow("the product") << 1e200 << 1e200 << true << false;
    QTest::newRow("doubling the base") << 1e308 << 1.0 << false << true;
    QTest::newRow("doubling the height") << 1.0 << 1e308 << false << true;
    // The sum 1.2e308 still fits, but twice it, 2.4e308, does not, and the area 3.6e615 overflows
    // too.
    QTest::newRow("the sum") << 6e307 << 6e307 << true << true;
}

void TestRectangle::beyondTheDoubleRange()
{
    QFETCH(double, base);
    QFETCH(double, height);
    QFETCH(bool, areaFails);
    QFETCH(bool, perimeterFails);
    if (areaFails)
        QVERIFY_THROWS_EXCEPTION(RuntimeError, rectangleArea(base, height));
    else
        QVERIFY(std::isfinite(rectangleArea(base, height)));
    if (perimeterFails)
        QVERIFY_THROWS_EXCEPTION(RuntimeError, rectanglePerimeter(base, height));
    else
        QVERIFY(std::isfinite(rectanglePerimeter(base, height)));
}

QTEST_GUILESS_MAIN(TestRectangle)
#include "tst_rectangle.moc"
