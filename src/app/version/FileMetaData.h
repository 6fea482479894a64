#pragma once

#include <QString>

#include <array>

// The version data of the program file: file version, product name, company name and comments,
// read once at start-up and again after each change of language.
namespace FileMetaData {

inline constexpr int VersionKeyCount = 12;

// The version keys in the order of VersionStrings().
inline const std::array<QString, VersionKeyCount> VersionKeyNames = {
    QStringLiteral("Comments"),        QStringLiteral("CompanyName"),      QStringLiteral("FileDescription"),
    QStringLiteral("FileVersion"),     QStringLiteral("InternalName"),     QStringLiteral("LegalCopyright"),
    QStringLiteral("LegalTrademarks"), QStringLiteral("OriginalFileName"), QStringLiteral("PrivateBuild"),
    QStringLiteral("ProductName"),     QStringLiteral("ProductVersion"),   QStringLiteral("SpecialBuild"),
};

// Fills VersionStrings() from the version data of the file at `path`. A file without version
// data (or one that cannot be read) changes nothing; without a translation list every entry
// holds its key name, and so does each entry whose key the file lacks. Reports no error.
void ReadVersionInfo(const QString& path);

// What the last ReadVersionInfo left, by key index; empty texts before the first one.
const std::array<QString, VersionKeyCount>& VersionStrings();

QString GetVersionComments();
QString GetVersionCompanyName();
QString GetVersionFileVersion();
QString GetVersionProductName();

} // namespace FileMetaData
