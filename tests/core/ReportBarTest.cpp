#include "core/ReportBar.h"

#include <QTest>

class ReportBarTest : public QObject {
    Q_OBJECT

  private slots:
    void bar_data() {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("top");
        QTest::newRow("no hours: the smallest bar") << "0" << 30.0f << 2625.0f;
        QTest::newRow("empty: the smallest bar") << "" << 30.0f << 2625.0f;
        QTest::newRow("not a number: the smallest bar") << "abc" << 30.0f << 2625.0f;
        QTest::newRow("a fraction below the smallest") << "0.3" << 30.0f << 2625.0f;
        QTest::newRow("one hour") << "1" << 80.625f << 2574.375f;
        QTest::newRow("half a day: half the height") << "12" << 967.5f << 1687.5f;
        QTest::newRow("a full day reaches the top line") << "24" << 1935.0f << 720.0f;
        QTest::newRow("leading number only") << "7,5" << 564.375f << 2090.625f;
        // 1934.99999919375 in double; single precision holds 1935, so the top is exactly 720.
        QTest::newRow("stored in single precision") << "23.9999999" << 1935.0f << 720.0f;
        QTest::newRow("no limit on the hours") << "48" << 3870.0f << -1215.0f;
        QTest::newRow("huge but within single precision")
            << (QStringLiteral("1") + QString(36, u'0')) << 8.0625e37f << -8.0625e37f;
    }
    void bar() {
        QFETCH(QString, hours);
        QFETCH(float, height);
        QFETCH(float, top);
        const std::optional<ReportBar> bar = reportBarFor(hours);
        QVERIFY(bar);
        QCOMPARE(bar->height, height);
        QCOMPARE(bar->top, top);
    }

    void overflow_data() {
        QTest::addColumn<QString>("hours");
        // 1e37 hours are 8.06e38 twips, beyond the largest single (3.4e38).
        QTest::newRow("beyond single precision") << (QStringLiteral("1") + QString(37, u'0'));
        // So many digits that even the double is infinite.
        QTest::newRow("beyond double precision") << QString(400, u'9');
    }
    void overflow() {
        QFETCH(QString, hours);
        QVERIFY(!reportBarFor(hours));
    }
};

QTEST_APPLESS_MAIN(ReportBarTest)
#include "ReportBarTest.moc"
