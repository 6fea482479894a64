#pragma once

#include "core/ProjectRecord.h"

#include <QString>

#include <optional>

// The current (translated) captions of the labels whose names the check messages carry.
struct CalculationCaptions {
    QString energyRate;   // LblEnergyRate
    QString loadPower;    // LblLoadPower
    QString flowControl;  // LblFlowControl
    QString operation;    // LblOperation
    QString inverterCost; // LblInverterCost
    QString totalHours;   // LblTotalHours

    // Each caption read by its label's name on the data entry screen, with `captionOf`
    // (a function of the name): from the screen itself, or from a language's texts.
    template <typename CaptionOf> static CalculationCaptions of(CaptionOf captionOf) {
        return {captionOf(QStringLiteral("LblEnergyRate")),   captionOf(QStringLiteral("LblLoadPower")),
                captionOf(QStringLiteral("LblFlowControl")),  captionOf(QStringLiteral("LblOperation")),
                captionOf(QStringLiteral("LblInverterCost")), captionOf(QStringLiteral("LblTotalHours"))};
    }
};

struct FailedCheck {
    int number = 0;       // 1..6, in the order the checks run
    QString message;      // "! " + caption + suffix
    QString focusControl; // object name of the control that gets the focus
};

// The six checks made before a calculation, in order; the first that fails is returned.
// Each compares the field's text itself, untrimmed ("0.0" passes the zero test), except
// the last, which compares the value of the total with 24.
std::optional<FailedCheck> runCalculationChecks(const ProjectRecord& record,
                                                const CalculationCaptions& captions);
