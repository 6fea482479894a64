/*
 * Builds a project file in memory one line at a time and then puts it on disk in place of the old
 * file. FileLine gathers one line: its constructor writes the quoted key, text adds a comma and a
 * quoted Windows-1252 field, number adds a comma and a bare integer, and end returns the line with
 * CR LF added. bytes builds the thirteen lines in the file's fixed order, so a text the format
 * cannot store throws from bytes. save calls bytes first, so that refusal comes before the size
 * check and before anything is written.
 */
#include "files/ProjectFileWriter.h"

#include "core/FileReplacement.h"
#include "files/ProjectFileError.h"
#include "files/ProjectFileLayout.h"

using namespace ProjectFileLayout;

namespace {

// One line of the file as it is built: the quoted key, then the values.
class FileLine {
  public:
    FileLine(const Windows1252Codec& codec, const QString& filePath, const QString& label)
        : m_codec(codec), m_filePath(filePath) {
        m_bytes += '"';
        m_bytes += key(label).toLatin1();
        m_bytes += '"';
    }

    FileLine& text(const QString& fieldLabel, const QString& value) {
        // The quote check comes before encoding, because a double quote is valid Windows-1252 and
        // the codec would accept it, yet inside a quoted field it would end the field early.
        if (value.contains(u'"'))
            throw refused(fieldLabel,
                          QStringLiteral(" holds a double quote (\"), which a project file cannot store."));
        const std::optional<QByteArray> encoded = m_codec.encode(value);
        if (!encoded)
            throw refused(fieldLabel,
                          QStringLiteral(" holds a character that a project file (Windows-1252) cannot "
                                         "store."));
        // The comma goes before the value, so the key stays first and fields never get a trailing
        // comma, as in "Key","a","b" followed by CR LF.
        m_bytes += ",\"";
        m_bytes += *encoded;
        m_bytes += '"';
        return *this;
    }

    FileLine& number(int value) {
        m_bytes += ',';
        m_bytes += QByteArray::number(value);
        return *this;
    }

    // end returns a new array and leaves m_bytes as it was.
    QByteArray end() { return m_bytes + "\r\n"; }

  private:
    ProjectFileError refused(const QString& fieldLabel, const QString& reason) const {
        return ProjectFileError(ProjectFileError::Kind::Unstorable, m_filePath, fieldLabel,
                                QStringLiteral("Cannot save \"%1\": the field ").arg(m_filePath), reason);
    }

    // FileLine keeps references to the codec and the path, not copies, so a FileLine must not
    // outlive the bytes call whose lambdas made it.
    const Windows1252Codec& m_codec;
    const QString& m_filePath;
    QByteArray m_bytes;
};

} // namespace

QByteArray ProjectFileWriter::bytes(const ProjectRecord& record, const QString& filePath) const {
    const auto line = [&](const QString& label) { return FileLine(m_codec, filePath, label); };
    const auto textLine = [&](const QString& label, const QString& value) {
        return line(label).text(label, value).end();
    };

    QByteArray file;
    file += textLine(ProjectNameLabel, record.projectName);
    file += textLine(ProjectEngineerLabel, record.projectEngineer);
    file += textLine(ProjectDateLabel, record.projectDate);
    file += textLine(PowerUnitsLabel, record.powerUnits);
    file += textLine(CurrencyLabel, record.currencyUnits);
    file += textLine(EnergyRateLabel, record.energyRate);
    file += textLine(LoadPowerLabel, record.loadPower);
    // Only this line mixes kinds: the method text in quotes, then its index unquoted, for example
    // ,"text",3.
    file += line(FlowControlLabel)
                .text(FlowControlLabel, record.flowControl.text)
                .number(record.flowControl.index)
                .end();
    file += textLine(OperationLabel, record.operation);
    file += textLine(InverterCostLabel, record.inverterCost);
    file += textLine(UtilityRebateLabel, record.utilityRebate);
    // All hour entries share one line, one quoted field each. Each field passes its own label to
    // text, so a refusal names the entry that failed rather than the whole line.
    FileLine hours = line(FlowLabel);
    for (int i = 0; i < HourEntryCount; ++i)
        hours.text(hourEntryLabel(i), record.hourEntries[i]);
    file += hours.end();
    file += textLine(TotalHoursLabel, record.totalHours);
    return file;
}

void ProjectFileWriter::save(const QString& filePath, const ProjectRecord& record) const {
    const QByteArray content = bytes(record, filePath);
    const auto refused = [&](const QString& reason) {
        return ProjectFileError(ProjectFileError::Kind::Unwritable, filePath, {},
                                QStringLiteral("Cannot save \"%1\": %2").arg(filePath, reason));
    };
    // Never write a file that a load would refuse.
    if (content.size() > MaxFileSize)
        throw refused(
            QStringLiteral("the project would take %1 bytes, more than the %2 a project file may hold.")
                .arg(QString::number(content.size()), QString::number(MaxFileSize)));
    // replaceFile returns a reason only when it fails; an empty optional means the file was
    // replaced.
    if (const std::optional<QString> failure = replaceFile(filePath, content))
        throw refused(*failure);
}
