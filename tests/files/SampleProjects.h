#pragma once

#include "core/ProjectRecord.h"

#include <QFile>
#include <QString>
#include <QTest>
#include <QtGlobal>

// The project that fixtures/kiln-fan.VLX holds, byte for byte.
inline ProjectRecord kilnFanProject() {
    ProjectRecord record;
    record.ProjectName = QStringLiteral("Kiln fan 2, \u00A3 budget");
    record.ProjectEngineer = QStringLiteral("J. M\u00FCller");
    record.ProjectDate = QStringLiteral("12/03/2024");
    record.PowerUnits = QStringLiteral("kW");
    record.CurrancyUnits = QStringLiteral("\u20AC");
    record.EnergyRate = QStringLiteral("0,12");
    record.LoadPower = QStringLiteral("10");
    record.FlowControl = {3, QStringLiteral("Fan - Inlet Vane")};
    record.Operation = QStringLiteral("250");
    record.InverterCost = QStringLiteral("2000");
    record.UtilityRebate = QString();
    record.HourEntry = {"0", "0", "0", "0", "0", "24", "0", "0", "0", "0", ""};
    record.TotalHours = QStringLiteral("24");
    return record;
}

inline QString filesFixture(const QString& name) {
    return qEnvironmentVariable("VOLTRIX_SOURCE_DIR") + QStringLiteral("/tests/files/fixtures/") + name;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Field by field, so that a failure names the field; callers return when a test failed.
inline void compareRecords(const ProjectRecord& actual, const ProjectRecord& expected) {
    QCOMPARE(actual.ProjectName, expected.ProjectName);
    QCOMPARE(actual.ProjectEngineer, expected.ProjectEngineer);
    QCOMPARE(actual.ProjectDate, expected.ProjectDate);
    QCOMPARE(actual.PowerUnits, expected.PowerUnits);
    QCOMPARE(actual.CurrancyUnits, expected.CurrancyUnits);
    QCOMPARE(actual.EnergyRate, expected.EnergyRate);
    QCOMPARE(actual.LoadPower, expected.LoadPower);
    QCOMPARE(actual.FlowControl.index, expected.FlowControl.index);
    QCOMPARE(actual.FlowControl.text, expected.FlowControl.text);
    QCOMPARE(actual.Operation, expected.Operation);
    QCOMPARE(actual.InverterCost, expected.InverterCost);
    QCOMPARE(actual.UtilityRebate, expected.UtilityRebate);
    for (int i = 0; i < HourEntryCount; ++i)
        QCOMPARE(actual.HourEntry[i], expected.HourEntry[i]);
    QCOMPARE(actual.TotalHours, expected.TotalHours);
}
