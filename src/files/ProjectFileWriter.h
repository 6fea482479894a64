#pragma once

#include "core/ProjectRecord.h"
#include "files/Windows1252Codec.h"

#include <QByteArray>
#include <QString>

// Writes a project as its 13-line Windows-1252 file with CR LF line ends. A text that the
// format cannot carry (a double quote, which would end the field early, or a character
// outside Windows-1252) is refused with a ProjectFileError naming the field, before
// anything is written.
class ProjectFileWriter {
  public:
    // The complete file; `filePath` only names the file in an error.
    QByteArray bytes(const ProjectRecord& record, const QString& filePath) const;

    // Writes beside the file and then replaces it, so that an existing file is either kept
    // whole or replaced whole. The name is used exactly as given.
    void save(const QString& filePath, const ProjectRecord& record) const;

  private:
    Windows1252Codec m_codec;
};
