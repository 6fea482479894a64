/*
 * Loads a project file into a ProjectRecord. The size-limited bytes are decoded with the reader's
 * codec and split into fields by ProjectFieldStream. The first 37 fields are then mapped by fixed
 * position onto the record. A file with fewer fields, or with a method index that is not a whole
 * number, raises a ProjectFileError. Key fields are passed over without being compared with their
 * labels, and nothing after the 37th field is read.
 */
#include "files/ProjectFileReader.h"

#include "core/QuotedText.h"
#include "core/RegularFileReader.h"
#include "files/ProjectFieldStream.h"
#include "files/ProjectFileError.h"
#include "files/ProjectFileLayout.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <string>

using namespace ProjectFileLayout;

namespace {

// The method index as a number: a bare or quoted decimal number ("4", "-1", "4.0") whose
// value is whole and fits an int. Anything else is not an index.
std::optional<int> wholeNumber(QStringView text) {
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return std::nullopt;
    std::string digits = trimmed.toStdString();
    // Only one leading '+' is dropped, because from_chars refuses it. For example, "+4" gives 4,
    // while "++4" fails the character check.
    if (digits.front() == '+')
        digits.erase(0, 1);
    // The character check refuses exponents and inf or nan text, which from_chars would otherwise
    // accept for a double.
    if (digits.empty() || digits.find_first_not_of("-0123456789.") != std::string::npos)
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The parse must reach the last character, so "4-2" and "4..0", which parse only in part, are
    // refused.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    // The range is checked before the cast, so only values an int can hold are converted. "4.0"
    // passes as 4, and "4.5" fails.
    if (value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

ProjectRecord ProjectFileReader::load(const QString& filePath) const {
    const RegularFileContent content = readRegularFile(filePath, MaxFileSize);
    if (!content.bytes)
        throw ProjectFileError(ProjectFileError::Kind::Unreadable, filePath, {},
                               QStringLiteral("Cannot load \"%1\": %2").arg(filePath, content.failure));
    try {
        return parse(*content.bytes, filePath);
    } catch (const std::bad_alloc&) {
        throw ProjectFileError(
            ProjectFileError::Kind::Unreadable, filePath, {},
            QStringLiteral("Cannot load \"%1\": there is not enough memory to read it.").arg(filePath));
    }
}

ProjectRecord ProjectFileReader::parse(QByteArrayView bytes, const QString& filePath) const {
    const QString text = m_codec.decode(bytes);
    ProjectFieldStream stream(text);
    std::array<ProjectFileField, FieldCount> fields;
    // n counts the fields found so far, so a stream that ends at the 13th field reports 12.
    for (int n = 0; n < FieldCount; ++n) {
        std::optional<ProjectFileField> field = stream.next();
        if (!field)
            throw ProjectFileError(
                ProjectFileError::Kind::TooFewFields, filePath, {},
                QStringLiteral("Cannot load \"%1\": it holds only %2 of the %3 fields of a "
                               "project file (it ends on line %4).")
                    .arg(filePath, QString::number(n), QString::number(FieldCount),
                         QString::number(stream.line())));
        fields[n] = std::move(*field);
    }

    // Field numbers count from 1, keys included; value(n) is the n-th field's text.
    const auto value = [&](int number) -> QString& { return fields[number - 1].text; };

    const ProjectFileField& indexField = fields[MethodIndexField - 1];
    // The index is checked before the record is filled, and its message cites the line on which
    // field 17 began.
    const std::optional<int> methodIndex = wholeNumber(indexField.text);
    if (!methodIndex)
        throw ProjectFileError(
            ProjectFileError::Kind::BadMethodIndex, filePath, FlowControlLabel,
            QStringLiteral("Cannot load \"%1\": the method index stored with ").arg(filePath),
            QStringLiteral(" (field %1, line %2) is \"%3\", not a whole number.")
                .arg(QString::number(MethodIndexField), QString::number(indexField.line),
                     QuotedText::excerpt(indexField.text)));

    ProjectRecord record;
    record.projectName = std::move(value(2));
    record.projectEngineer = std::move(value(4));
    record.projectDate = std::move(value(6));
    record.powerUnits = std::move(value(PowerUnitsField));
    record.currencyUnits = std::move(value(CurrencyField));
    record.energyRate = std::move(value(12));
    record.loadPower = std::move(value(14));
    record.flowControl = {*methodIndex, std::move(value(16))};
    record.operation = std::move(value(19));
    record.inverterCost = std::move(value(21));
    record.utilityRebate = std::move(value(23));
    for (int i = 0; i < HourEntryCount; ++i)
        record.hourEntries[i] = std::move(value(25 + i));
    record.totalHours = std::move(value(FieldCount));
    return record;
}
