#pragma once

// What the benchmarks share: the project they measure with, and the process's own memory.

#include "core/ProjectRecord.h"

#include <QByteArray>
#include <QFile>

// A cooling-tower fan on an outlet damper, running a full day in a typical spread of flows.
inline ProjectRecord typicalProject() {
    ProjectRecord record;
    record.projectName = QStringLiteral("Cooling Tower Fan 3");
    record.projectEngineer = QStringLiteral("A. Engineer");
    record.projectDate = QStringLiteral("3/14/2025");
    record.powerUnits = QStringLiteral("kW");
    record.currencyUnits = QStringLiteral("$");
    record.energyRate = QStringLiteral("0.12");
    record.loadPower = QStringLiteral("55");
    record.flowControl = {4, QStringLiteral("Fan - Outlet Damper")};
    record.operation = QStringLiteral("250");
    record.inverterCost = QStringLiteral("7800");
    record.utilityRebate = QStringLiteral("500");
    record.hourEntries = {"0", "0", "0", "1.5", "3", "4.5", "6", "4.5", "2.5", "1.5", "0.5"};
    record.totalHours = QStringLiteral("24");
    return record;
}

// A kilobyte figure of /proc/self/status by its field ("VmRSS:", "VmHWM:"); 0 when unreadable.
inline long statusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return 0;
}
