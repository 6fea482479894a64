#include "common/ExactCompare.h"
#include "core/DecimalText.h"
#include "core/LeadingNumber.h"

#include <QLocale>
#include <QTest>

#include <cmath>

class NumberRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("whole") << "250" << 250.0;
        QTest::newRow("decimal") << "0.12" << 0.12;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "12." << 12.0;
        QTest::newRow("comma ends the number") << "7,5" << 7.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("leading blanks") << "   42" << 42.0;
        QTest::newRow("inner blank ends it") << "4 2" << 4.0;
        QTest::newRow("letters after digits") << "99a" << 99.0;
        QTest::newRow("no leading number") << "abc" << 0.0;
        QTest::newRow("minus is not a number") << "-5" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("leading zeros") << "007" << 7.0;
        QTest::newRow("exponent is not read") << "1e5" << 1.0;
        QTest::newRow("full precision") << "55.3" << 55.3;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE_EXACT(::leadingNumber(text), value);
    }

    void leadingNumberIsLocaleIndependent() {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(::leadingNumber(u"0.12"), 0.12);
        QCOMPARE(::leadingNumber(u"0,12"), 0.0);
        QLocale::setDefault(previous);
    }

    void hugeNumbersDoNotWrap() {
        QVERIFY(std::isinf(::leadingNumber(QString(400, u'9'))));
        QCOMPARE(::leadingNumber(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0.0);
    }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("rounded");
        QTest::newRow("0.125 tie down to even") << 0.125 << 2 << 0.12;
        QTest::newRow("0.375 tie up to even") << 0.375 << 2 << 0.38;
        QTest::newRow("2.5 days to 2") << 2.5 << 0 << 2.0;
        QTest::newRow("3.5 days to 4") << 3.5 << 0 << 4.0;
        QTest::newRow("not a tie rounds up") << 126.51 << 0 << 127.0;
        QTest::newRow("not a tie rounds down") << 0.50505 << 2 << 0.51;
        QTest::newRow("carry into a new digit") << 9.995 << 2 << 10.0;
        QTest::newRow("short enough already") << 12.5 << 2 << 12.5;
        QTest::newRow("below half a unit") << 0.004 << 2 << 0.0;
        QTest::newRow("exactly half a unit") << 0.005 << 2 << 0.0;
        QTest::newRow("just above half a unit") << 0.0051 << 2 << 0.01;
        QTest::newRow("far below") << 1e-9 << 2 << 0.0;
        QTest::newRow("negative tie") << -0.125 << 2 << -0.12;
        QTest::newRow("negative") << -126.6 << 0 << -127.0;
        QTest::newRow("large") << 123456789.125 << 2 << 123456789.12;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, rounded);
        QCOMPARE_EXACT(DecimalText::roundHalfEven(value, decimals), rounded);
    }

    void roundedZeroIsNeverNegative() {
        QVERIFY(!std::signbit(DecimalText::roundHalfEven(-0.001, 2)));
        QCOMPARE(DecimalText::shortest(-0.0), QStringLiteral("0"));
    }

    void shortest_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 7.0 << "7";
        QTest::newRow("no trailing zero") << 12.5 << "12.5";
        QTest::newRow("leading zero") << 0.5 << "0.5";
        QTest::newRow("no exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("small") << 0.001 << "0.001";
    }
    void shortest() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DecimalText::shortest(value), text);
    }

    void significantDigits_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("noise of a sum vanishes") << (0.1 + 0.2) << "0.3";
        QTest::newRow("15 digits kept") << 1.23456789012345 << "1.23456789012345";
        QTest::newRow("16th digit rounded") << 1.234567890123456 << "1.23456789012346";
        QTest::newRow("whole") << 24.0 << "24";
    }
    void significantDigits() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DecimalText::withSignificantDigits(value, 15), text);
    }
};

QTEST_GUILESS_MAIN(NumberRulesTest)
#include "NumberRulesTest.moc"
