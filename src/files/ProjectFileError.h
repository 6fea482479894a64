#pragma once

#include <QString>

#include <stdexcept>

// Why a project file could not be saved or loaded, and where: the file, and when the fault
// lies in one field, that field by the name of its label control (e.g. "LblProjectName"),
// so that a window can name it with the label's translated caption instead.
class ProjectFileError : public std::runtime_error {
  public:
    enum class Kind {
        Unreadable,     // the file cannot be opened or read
        TooFewFields,   // it ends before the 37th field
        BadMethodIndex, // the method index is not a whole number
        UnlistedValue,  // a power unit or currency that is not an entry of its list
        Unstorable,     // a text holding a double quote or a character outside Windows-1252
        Unwritable,     // the file cannot be created or written
    };

    // `beforeField` + field name + `afterField` is the message; without a field the name is empty.
    ProjectFileError(Kind kind, QString filePath, QString fieldLabel, QString beforeField,
                     QString afterField = {});

    Kind kind() const { return m_kind; }
    const QString& filePath() const { return m_filePath; }
    const QString& fieldLabel() const { return m_fieldLabel; }

    // The whole message, naming the field by its label control.
    QString message() const { return messageNaming(m_fieldLabel); }

    // The same message with the field named as the user sees it (the label's caption).
    QString messageNaming(const QString& fieldName) const;

  private:
    Kind m_kind;
    QString m_filePath;
    QString m_fieldLabel;
    QString m_beforeField;
    QString m_afterField;
};
