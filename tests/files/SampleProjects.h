/*
 * Helpers shared by the project file tests. kilnFanProject builds the record that the kiln-fan
 * fixture holds, and filesFixture finds fixtures under the source folder named by
 * VOLTRIX_SOURCE_DIR. fileBytes reads a file whole, and compareRecords compares two records one
 * field at a time.
 */
#pragma once

#include "core/ProjectRecord.h"

#include <QFile>
#include <QString>
#include <QTest>
#include <QtGlobal>

// The project that fixtures/kiln-fan.VLX holds, byte for byte.
inline ProjectRecord kilnFanProject() {
    ProjectRecord record;
    // The pound sign and, below, the u-umlaut and the euro sign are the fixture's bytes above
    // 0x7F.
    record.projectName = QStringLiteral("Kiln fan 2, \u00A3 budget");
    record.projectEngineer = QStringLiteral("J. M\u00FCller");
    record.projectDate = QStringLiteral("12/03/2024");
    record.powerUnits = QStringLiteral("kW");
    record.currencyUnits = QStringLiteral("\u20AC");
    record.energyRate = QStringLiteral("0,12");
    record.loadPower = QStringLiteral("10");
    // Method index 3 goes with its text.
    record.flowControl = {3, QStringLiteral("Fan - Inlet Vane")};
    record.operation = QStringLiteral("250");
    record.inverterCost = QStringLiteral("2000");
    record.utilityRebate = QString();
    // Eleven entries; the last is empty and is kept as empty, unlike a default record's entries.
    record.hourEntries = {"0", "0", "0", "0", "0", "24", "0", "0", "0", "0", ""};
    record.totalHours = QStringLiteral("24");
    return record;
}

inline QString filesFixture(const QString& name) {
    // If VOLTRIX_SOURCE_DIR is unset, the result starts at "/tests/files/fixtures/" from the root
    // and the file is not found.
    return qEnvironmentVariable("VOLTRIX_SOURCE_DIR") + QStringLiteral("/tests/files/fixtures/") + name;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields empty bytes, so a missing file simply fails the
    // comparison that uses it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Field by field, so that a failure names the field; callers return when a test failed.
inline void compareRecords(const ProjectRecord& actual, const ProjectRecord& expected) {
    QCOMPARE(actual.projectName, expected.projectName);
    QCOMPARE(actual.projectEngineer, expected.projectEngineer);
    QCOMPARE(actual.projectDate, expected.projectDate);
    QCOMPARE(actual.powerUnits, expected.powerUnits);
    QCOMPARE(actual.currencyUnits, expected.currencyUnits);
    QCOMPARE(actual.energyRate, expected.energyRate);
    QCOMPARE(actual.loadPower, expected.loadPower);
    QCOMPARE(actual.flowControl.index, expected.flowControl.index);
    QCOMPARE(actual.flowControl.text, expected.flowControl.text);
    QCOMPARE(actual.operation, expected.operation);
    QCOMPARE(actual.inverterCost, expected.inverterCost);
    QCOMPARE(actual.utilityRebate, expected.utilityRebate);
    // Every hour entry up to HourEntryCount is compared on its own, so a failure names the index.
    for (int i = 0; i < HourEntryCount; ++i)
        QCOMPARE(actual.hourEntries[i], expected.hourEntries[i]);
    QCOMPARE(actual.totalHours, expected.totalHours);
}
