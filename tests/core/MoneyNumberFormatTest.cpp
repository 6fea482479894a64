#include "core/MoneyNumberFormat.h"
#include "core/DecimalText.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <charconv>
#include <cmath>

namespace {

QList<double> sampleValues() {
    QList<double> values{0.0,    -0.0,   0.004,    -0.004,     0.005,      0.125,           0.375,
                         -0.125, 1.005,  2.675,    999.995,    1000.0,     1234.5,          5.76,
                         21.6,   1440.0, 41180.83, 9999999.99, 10000000.0, 123456789012.375};
    QRandomGenerator random(20261213);
    for (int i = 0; i < 4000; ++i) {
        const double magnitude = std::pow(10.0, random.bounded(12.0) - 3.0);
        const double sign = random.bounded(4) == 0 ? -1.0 : 1.0;
        values << sign * magnitude * random.generateDouble();
        values << sign * (random.bounded(100000000) / 8.0); // exact halves in the third decimal
        values << sign * random.bounded(100000000) / 100.0; // typed money
    }
    return values;
}

} // namespace

class MoneyNumberFormatTest : public QObject {
    Q_OBJECT

  private slots:
    // The direct writer must give QLocale's text to the character, or step aside.
    void sameTextAsQLocale_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"en_US", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_PT", "pt_BR", "nl_NL", "en_GB", "sv_SE",
              "pl_PL", "de_CH", "en_IN", "ru_RU", "ja_JP", "ar_EG", "fa_IR", "C"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void sameTextAsQLocale() {
        QFETCH(QString, name);
        const QLocale locale(name);
        const MoneyNumberFormat format(locale);
        for (const double value : sampleValues())
            QCOMPARE(format.twoDecimals(value), locale.toString(value, 'f', 2));
    }

    void commonLocalesAreWrittenDirectly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("direct");
        QTest::newRow("United States") << "en_US" << true;
        QTest::newRow("Germany") << "de_DE" << true;
        QTest::newRow("France") << "fr_FR" << true;
        QTest::newRow("India groups by two") << "en_IN" << false;
        QTest::newRow("Arabic digits") << "ar_EG" << false;
    }
    void commonLocalesAreWrittenDirectly() {
        QFETCH(QString, name);
        QFETCH(bool, direct);
        QCOMPARE(MoneyNumberFormat(QLocale(name)).writesDirectly(), direct);
    }

    void keepsOneFormatPerThread() {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QCOMPARE(MoneyNumberFormat::forLocale(us).twoDecimals(1440), QStringLiteral("1,440.00"));
        QCOMPARE(MoneyNumberFormat::forLocale(de).twoDecimals(1440), QStringLiteral("1.440,00"));
        QCOMPARE(MoneyNumberFormat::forLocale(us).twoDecimals(-12.3), QStringLiteral("-12.30"));
    }

    // The quick paths of the rounding helpers against their digit-by-digit definitions.
    void roundingAgreesWithTheDigits() {
        QRandomGenerator random(7457);
        for (int i = 0; i < 20000; ++i) {
            const double v = (random.bounded(2) ? 1 : -1) * std::pow(10.0, random.bounded(24.0) - 8.0) *
                             random.generateDouble();
            // The definition: the exact value rounded to 15 digits, exact halves to even.
            std::array<char, 64> buffer{};
            const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                           std::chars_format::scientific, 14)
                                 .ptr;
            const double fifteen = QByteArray(buffer.data(), end - buffer.data()).toDouble();
            QCOMPARE(QString::number(DecimalText::roundToSignificantDigits(v, 15), 'g', 17),
                     QString::number(fifteen == 0.0 ? 0.0 : fifteen, 'g', 17));
            const double typed = random.bounded(1000000) / 1000.0; // ties in the third decimal
            const QString digits = QString::number(typed, 'f', 3);
            const int third = digits.back().digitValue();
            const int second = digits.at(digits.size() - 2).digitValue();
            const bool up = third > 5 || (third == 5 && second % 2 == 1);
            const double expected = (std::floor(typed * 100.0 + 1e-9) + (up ? 1 : 0)) / 100.0;
            QCOMPARE(QString::number(DecimalText::roundHalfEven(typed, 2), 'g', 17),
                     QString::number(expected, 'g', 17));
        }
    }
};

QTEST_GUILESS_MAIN(MoneyNumberFormatTest)
#include "MoneyNumberFormatTest.moc"
