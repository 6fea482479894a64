/*
 * Turns one project file path into a ProjectOutcome: the file is loaded with the reader and the
 * load rules, then calculated with the shared curve source, captions and locale.
 */
#include "cli/ProjectCalculator.h"

#include "cli/CalcError.h"
#include "core/PowerCurveColumnChoice.h"
#include "core/ProjectCalculation.h"
#include "data/DatabaseError.h"
#include "files/ProjectFileError.h"

#include <new>

ProjectCalculator::ProjectCalculator(PowerCurveSource& curves, CalculationCaptions captions,
                                     ProjectLoadRules::MethodNames methodNames, QLocale locale)
    : m_curves(curves), m_captions(std::move(captions)), m_methodNames(std::move(methodNames)),
      m_locale(std::move(locale)) {}

// Failures of the caught types become the outcome's error with ok left false, so one bad file does
// not end the run; other exceptions propagate to the caller.
ProjectOutcome ProjectCalculator::calculate(const QString& filePath) {
    ProjectOutcome outcome;
    outcome.file = filePath;
    try {
        const ProjectRecord record =
            ProjectLoadRules::recordAsLoaded(m_reader.load(filePath), m_methodNames, filePath);
        // Selecting the loaded method chooses its columns, as on the screen.
        PowerCurveColumnChoice columns;
        columns.select(record.flowControl.index, record.flowControl.text);
        const ProjectCalculation calculation =
            calculateProject(record, m_captions, columns, m_curves, m_locale);
        // A failed check returns before the record, figures and texts are stored; only an ok
        // outcome carries them.
        if (calculation.failedCheck) {
            outcome.error = calculation.failedCheck->message;
            return outcome;
        }
        outcome.record = record;
        outcome.figures = calculation.figures;
        outcome.texts = calculation.texts;
        outcome.ok = true;
    } catch (const ProjectFileError& error) {
        outcome.error = error.message();
    } catch (const DatabaseError& error) {
        outcome.error = error.message();
    } catch (const CalcError& error) {
        outcome.error = error.message();
    } catch (const std::bad_alloc&) {
        outcome.error = QStringLiteral("there is not enough memory to calculate it.");
    }
    return outcome;
}
