#pragma once

#include <QString>
#include <QTest>

// QCOMPARE treats doubles fuzzily; the figures here must agree to the last bit, so they are
// compared by their round-trip texts, which also makes a failure readable.
#define QCOMPARE_EXACT(actual, expected)                                                                     \
    QCOMPARE(QString::number(static_cast<double>(actual), 'g', 17),                                          \
             QString::number(static_cast<double>(expected), 'g', 17))
