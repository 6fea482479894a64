/*
 * Formats project file keys and the label names of hour entries.
 */
#include "files/ProjectFileLayout.h"

namespace ProjectFileLayout {

QString key(const QString& labelName) {
    // A longer name is not cut short, so its key exceeds 21 characters.
    return labelName.leftJustified(ColonColumn, u' ') + QStringLiteral(": ");
}

QString hourEntryLabel(int index) {
    return QStringLiteral("LblFlowValue_%1").arg(index);
}

} // namespace ProjectFileLayout
