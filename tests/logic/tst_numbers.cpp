// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers.h"
#include "runtime_error.h"

#include <cmath>
#include <limits>
#include <QTest>

// Declared as a metatype so that the reading can be a QTest column and be compared by QCOMPARE.
Q_DECLARE_METATYPE(logic::NumberReading)

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void numberFromTextRaisesNamingTheBox_data();
    void numberFromTextRaisesNamingTheBox();
    void writesNumbers_data();
    void writesNumbers();
    void writtenNumbersReadBack();
    void roundsToInteger_data();
    void roundsToInteger();
    void roundingOverflows_data();
    void roundingOverflows();
    void writesIntegers();
    void checksResults();
};

void TestNumbers::readsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<logic::NumberReading>("reading");
    QTest::addColumn<double>("value");

    const auto number = logic::NumberReading::Number;
    const auto none = logic::NumberReading::NotANumber;
    QTest::newRow("whole") << "25" << number << 25.0;
    QTest::newRow("zero") << "0" << number << 0.0;
    QTest::newRow("leading zeros") << "007" << number << 7.0;
    QTest::newRow("blanks around") << "  12\t" << number << 12.0;
    QTest::newRow("plus sign") << "+3" << number << 3.0;
    QTest::newRow("minus sign") << "-3" << number << -3.0;
    // Both a comma and a point act as the decimal separator, and the separator may stand before or
    // after all the digits: ",5" is 0.5 and "5," is 5.
    QTest::newRow("decimal comma") << "12,5" << number << 12.5;
    QTest::newRow("decimal point") << "12.5" << number << 12.5;
    QTest::newRow("separator first") << ",5" << number << 0.5;
    QTest::newRow("separator last") << "5," << number << 5.0;
    // A one followed by 308 zeros is still a double; a fraction of 400 zeros then a 1 rounds to 0
    // yet still counts as a number; ten thousand zeros give 0 without overflow.
    QTest::newRow("largest double digits") << QString("1" + QString(308, '0')) << number << 1e308;
    QTest::newRow("tiny fraction") << QString("0," + QString(400, '0') + "1") << number << 0.0;
    QTest::newRow("long zeros") << QString(10000, '0') << number << 0.0;

    QTest::newRow("empty") << "" << none << 0.0;
    QTest::newRow("blanks only") << "   " << none << 0.0;
    QTest::newRow("letters") << "abc" << none << 0.0;
    // Everything in this block is refused: exponents, hexadecimal, inf and nan, thousands
    // grouping, and any digits other than ASCII 0 to 9.
    QTest::newRow("digits then letter") << "12a" << none << 0.0;
    QTest::newRow("inner blank") << "1 2" << none << 0.0;
    QTest::newRow("exponent") << "1e3" << none << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << none << 0.0;
    QTest::newRow("infinity") << "inf" << none << 0.0;
    QTest::newRow("not a number") << "nan" << none << 0.0;
    QTest::newRow("thousands") << "1.000,5" << none << 0.0;
    QTest::newRow("sign only") << "-" << none << 0.0;
    QTest::newRow("separator only") << "," << none << 0.0;
    QTest::newRow("two signs") << "+-1" << none << 0.0;
    QTest::newRow("arabic digits") << QString::fromUtf8("\u0661\u0662") << none << 0.0;
    QTest::newRow("fullwidth digits") << QString::fromUtf8("\uff11\uff12") << none << 0.0;
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F600") << none << 0.0;

    // A whole number past the double range reads as Overflow, not as NotANumber, whatever its
    // length.
    QTest::newRow("beyond double range")
        << QString("1" + QString(400, '0')) << logic::NumberReading::Overflow << 0.0;
    QTest::newRow("10000 digits") << QString("9" + QString(9999, '9'))
                                  << logic::NumberReading::Overflow << 0.0;
}

void TestNumbers::readsNumbers()
{
    QFETCH(QString, text);
    QFETCH(logic::NumberReading, reading);
    QFETCH(double, value);

    const logic::ParsedNumber parsed = logic::readNumber(text);
    QCOMPARE(parsed.reading, reading);
    // Only a Number reading has its value checked; the value column of the other rows is ignored.
    if (reading == logic::NumberReading::Number)
        QCOMPARE(parsed.value, value);
}

void TestNumbers::numberFromTextRaisesNamingTheBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("empty") << "" << int(RuntimeError::Kind::TypeMismatch);
    QTest::newRow("letters") << "ciao" << int(RuntimeError::Kind::TypeMismatch);
    // Empty text and letters raise TypeMismatch, and a number that is too large raises Overflow;
    // the test below also requires the error to carry the box label and the text unchanged.
    QTest::newRow("huge") << QString("1" + QString(400, '0')) << int(RuntimeError::Kind::Overflow);
}

void TestNumbers::numberFromTextRaisesNamingTheBox()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    try {
        logic::numberFromText(text, QStringLiteral("Base del rettangolo"));
        // Reached only when numberFromText returns instead of throwing.
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(int(error.kind()), kind);
        QCOMPARE(error.box(), QStringLiteral("Base del rettangolo"));
        QCOMPARE(error.text(), text);
    }
}

void TestNumbers::writesNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Expected output uses a decimal comma, writes negative zero as 0 and writes whole numbers
    // below 2^53 in full; from 2^53 on, and for tiny values, it uses an exponent form with at most
    // fifteen significant digits and a signed exponent of at least two digits.
    QTest::newRow("area at start") << 375.0 << "375";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -42.0 << "-42";
    // 94906265 squared is 9007199136250225, which is exact because it is below 2^53 =
    // 9007199254740992.
    QTest::newRow("just below 2^53") << 94906265.0 * 94906265.0 << "9007199136250225";
    QTest::newRow("largest exact whole") << 9007199254740991.0 << "9007199254740991";
    // 2^53 is 9.007199254740992E+15; fifteen digits keep 9.00719925474099, so the text is
    // 9,00719925474099E+15.
    QTest::newRow("2^53") << 9007199254740992.0 << "9,00719925474099E+15";
    QTest::newRow("large") << 1.5e20 << "1,5E+20";
    QTest::newRow("huge") << 1e300 << "1E+300";
    QTest::newRow("half") << 12.5 << "12,5";
    // As a double, 0.1 × 3 is 0.30000000000000004; at fifteen digits it prints as 0,3.
    QTest::newRow("0.1 x 3") << 0.1 * 3 << "0,3";
    QTest::newRow("negative fraction") << -0.25 << "-0,25";
    QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("tiny") << 1e-7 << "1E-07";
}

void TestNumbers::writesNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(logic::textFromNumber(value), text);
}

// What is written can be read again: exactly for whole numbers, to fifteen
// significant digits otherwise.
void TestNumbers::writtenNumbersReadBack()
{
    // The tolerance scales with the value, so 0 must read back exactly; 0.1 and 123456.789 have no
    // exact double and test the fifteen-digit case.
    for (const double value :
         {0.0, 1.0, 375.0, 9007199254740991.0, 12.5, 0.1, 123456.789, 2.5e-3}) {
        const logic::ParsedNumber parsed = logic::readNumber(logic::textFromNumber(value));
        QCOMPARE(parsed.reading, logic::NumberReading::Number);
        QVERIFY2(std::fabs(parsed.value - value) <= std::fabs(value) * 1e-14,
                 qPrintable(logic::textFromNumber(value)));
    }
}

void TestNumbers::roundsToInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("integer");
    // Halves round to even: 2.5 gives 2, 3.5 gives 4, 0.5 gives 0 and -2.5 gives -2. The range
    // runs from -32768 to 32767, and 32767.4 rounds back into it.
    QTest::newRow("down") << 2.4 << 2;
    QTest::newRow("up") << 2.6 << 3;
    QTest::newRow("half to even, down") << 2.5 << 2;
    QTest::newRow("half to even, up") << 3.5 << 4;
    QTest::newRow("half to zero") << 0.5 << 0;
    QTest::newRow("negative half") << -2.5 << -2;
    QTest::newRow("top") << 32767.0 << 32767;
    QTest::newRow("bottom") << -32768.0 << -32768;
    QTest::newRow("rounds into range") << 32767.4 << 32767;
}

void TestNumbers::roundsToInteger()
{
    QFETCH(double, value);
    QFETCH(int, integer);
    // Converted to int to match the type of the integer column.
    QCOMPARE(int(logic::roundToInteger(value)), integer);
}

void TestNumbers::roundingOverflows_data()
{
    QTest::addColumn<double>("value");
    // 32767.5 rounds to the even 32768, one past the top, and -32768.6 rounds to -32769; infinity
    // and NaN overflow as well.
    QTest::newRow("above") << 32767.5;
    QTest::newRow("below") << -32768.6;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestNumbers::roundingOverflows()
{
    QFETCH(double, value);
    try {
        logic::roundToInteger(value);
        QFAIL("no overflow raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.kind(), RuntimeError::Kind::Overflow);
    }
}

// Thousands are not grouped: 1000 is written as 1000.
void TestNumbers::writesIntegers()
{
    QCOMPARE(logic::textFromInteger(0), QStringLiteral("0"));
    QCOMPARE(logic::textFromInteger(1000), QStringLiteral("1000"));
    QCOMPARE(logic::textFromInteger(-32768), QStringLiteral("-32768"));
}

void TestNumbers::checksResults()
{
    // A finite value passes through unchanged; 1e308 × 10 overflows to plus or minus infinity, and
    // both infinities and NaN raise RuntimeError.
    QCOMPARE(logic::checked(1e308), 1e308);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, logic::checked(1e308 * 10));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, logic::checked(-1e308 * 10));
    QVERIFY_THROWS_EXCEPTION(RuntimeError,
                             logic::checked(std::numeric_limits<double>::quiet_NaN()));
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
