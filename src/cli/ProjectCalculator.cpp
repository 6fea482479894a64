#include "cli/ProjectCalculator.h"

#include "cli/CalcError.h"
#include "core/PowerCurveColumnChoice.h"
#include "core/SavingsCalculator.h"
#include "core/SavingsFormatter.h"
#include "data/DatabaseError.h"
#include "files/ProjectFileError.h"

#include <new>

ProjectCalculator::ProjectCalculator(CurveSource& curves, CalculationCaptions captions,
                                     ProjectLoadRules::MethodNames methodNames, QLocale locale)
    : m_curves(curves), m_captions(std::move(captions)), m_methodNames(std::move(methodNames)),
      m_locale(std::move(locale)) {}

ProjectOutcome ProjectCalculator::calculate(const QString& filePath) {
    ProjectOutcome outcome;
    outcome.file = filePath;
    try {
        const ProjectRecord record =
            ProjectLoadRules::recordAsLoaded(m_reader.load(filePath), m_methodNames, filePath);
        if (const std::optional<FailedCheck> failed = runCalculationChecks(record, m_captions)) {
            outcome.error = failed->message;
            return outcome;
        }
        PowerCurveColumnChoice choice;
        choice.select(record.flowControl.index, record.flowControl.text);
        outcome.figures = CalculateSavings(record, m_curves.curvesFor(choice));
        outcome.texts = FormatSavingsResult(outcome.figures, record.currencyUnits, m_locale);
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
