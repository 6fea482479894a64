#pragma once

#include "core/ProjectRecord.h"
#include "files/Windows1252Codec.h"

#include <QByteArrayView>
#include <QString>

// Reads a project file as a stream of 37 fields. The 13 keys are discarded whatever they
// say; the record receives the stored texts as they are, and FlowControl the stored method
// index and text. Nothing is checked against the lists here: putting the values into a
// screen (ProjectLoadRules) does that, in its own order.
// Throws ProjectFileError when the file cannot be read, is not a regular file, is larger than
// ProjectFileLayout::MaxFileSize, holds fewer than 37 fields or its method index is not a
// whole number. Texts of the file that a message repeats are shown by QuotedText::excerpt.
class ProjectFileReader {
  public:
    ProjectRecord load(const QString& filePath) const;

    // The same for the file's bytes; `filePath` only names the file in an error.
    ProjectRecord parse(QByteArrayView bytes, const QString& filePath) const;

  private:
    Windows1252Codec m_codec;
};
