/*
 * Keeps the parts of a project file message apart, so that a window can later put in the field's
 * translated name.
 */
#include "files/ProjectFileError.h"

ProjectFileError::ProjectFileError(Kind kind, QString filePath, QString fieldLabel, QString beforeField,
                                   QString afterField)
    : std::runtime_error((beforeField + fieldLabel + afterField).toStdString()), m_kind(kind),
      m_filePath(std::move(filePath)), m_fieldLabel(std::move(fieldLabel)),
      m_beforeField(std::move(beforeField)), m_afterField(std::move(afterField)) {}

QString ProjectFileError::messageNaming(const QString& fieldName) const {
    // Without a field label, any name passed in is dropped, so a message with no field stays as it
    // was built.
    return m_beforeField + (m_fieldLabel.isEmpty() ? QString() : fieldName) + m_afterField;
}
