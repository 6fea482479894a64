#include "core/PowerCurveColumnChoice.h"
#include "core/FlowControlMethod.h"

#include <QTest>

class PowerCurveColumnChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void selections_data() {
        QTest::addColumn<QList<int>>("indices"); // applied in order; 0 uses the blank entry
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<bool>("lastMovesCursor");
        QTest::newRow("inlet vane") << QList<int>{3} << "Fan - Inlet Vane"
                                    << "Fan - Inverter" << true;
        QTest::newRow("then throttling") << QList<int>{3, 6} << "Pump - Throttling"
                                         << "Pump - Inverter" << true;
        QTest::newRow("fan boundary") << QList<int>{4} << "Fan - Outlet Damper"
                                      << "Fan - Inverter" << true;
        QTest::newRow("pump boundary") << QList<int>{5} << "Pump - Cyclic Valve"
                                       << "Pump - Inverter" << true;
        QTest::newRow("first") << QList<int>{1} << "Fan - Hydraulic Coupling"
                               << "Fan - Inverter" << true;
        QTest::newRow("last") << QList<int>{7} << "Pump - Recirculation Valve"
                              << "Pump - Inverter" << true;
        QTest::newRow("blank keeps the method") << QList<int>{2, 0} << "Fan - Blade Pitch"
                                                << "Fan - Inverter" << false;
        QTest::newRow("index out of range keeps it") << QList<int>{6, 9} << "Pump - Throttling"
                                                     << "Pump - Inverter" << true;
        QTest::newRow("nothing chosen yet") << QList<int>{0} << ""
                                            << "" << false;
    }
    void selections() {
        QFETCH(QList<int>, indices);
        QFETCH(QString, method);
        QFETCH(QString, drive);
        QFETCH(bool, lastMovesCursor);
        PowerCurveColumnChoice choice;
        bool movesCursor = false;
        for (int index : indices) {
            const QString text =
                index == 0 ? FlowControlMethod::BlankEntry : QStringLiteral("translated name");
            movesCursor = choice.select(index, text);
        }
        QCOMPARE(choice.methodColumn(), method);
        QCOMPARE(choice.driveColumn(), drive);
        QCOMPARE(movesCursor, lastMovesCursor);
        QCOMPARE(choice.isMade(), !method.isEmpty());
    }
};

QTEST_GUILESS_MAIN(PowerCurveColumnChoiceTest)
#include "PowerCurveColumnChoiceTest.moc"
