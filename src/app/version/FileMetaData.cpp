/*
 * Keeps the program file's version texts in one array shared by all the getters, filled by
 * ReadVersionInfo through VersionData, VersionBlock and TranslationCode. Each fill resets every
 * entry to its key name, then replaces those the chosen translation carries.
 */
#include "app/version/FileMetaData.h"

#include "app/version/TranslationCode.h"
#include "app/version/VersionBlock.h"
#include "app/version/VersionData.h"
#include "files/Windows1252Codec.h"

namespace FileMetaData {
namespace {

std::array<QString, VersionKeyCount> versionStrings;

// Positions in VersionKeyNames; the other eight keys have no getter.
enum KeyIndex { Comments = 0, CompanyName = 1, FileVersion = 3, ProductName = 9 };

} // namespace

void ReadVersionInfo(const QString& path) {
    const quint64 size = VersionData::size(path);
    if (size == 0) {
        return;
    }
    const auto bytes = VersionData::read(path, size);
    if (!bytes) {
        return;
    }
    // Reset before any query, so a text of an earlier read cannot survive a key the new
    // translation lacks.
    versionStrings = VersionKeyNames;

    VersionBlock block(*bytes);
    const auto translations = block.queryValue(u"\\VarFileInfo\\Translation");
    if (!translations) {
        return;
    }
    QString code = TranslationCode::choose(QByteArrayView(translations->address, translations->length));
    // A language-neutral list stands for U.S. English.
    if (code == u"00000000") {
        code = QStringLiteral("04090000");
    }

    // The values are handed out in the 8-bit code page, as the Windows "A" calls do.
    static const Windows1252Codec codePage;
    for (QString& entry : versionStrings) {
        const auto value = block.queryValue(QStringLiteral("\\StringFileInfo\\%1\\%2").arg(code, entry));
        if (value && value->length > 0) {
            // length counts the terminating zero, which is left out; a length of 0 keeps the key
            // name.
            entry = codePage.decode(QByteArrayView(value->address, value->length - 1));
        }
    }
}

const std::array<QString, VersionKeyCount>& VersionStrings() {
    return versionStrings;
}

QString GetVersionComments() {
    return versionStrings[Comments];
}
QString GetVersionCompanyName() {
    return versionStrings[CompanyName];
}
QString GetVersionFileVersion() {
    return versionStrings[FileVersion];
}
QString GetVersionProductName() {
    return versionStrings[ProductName];
}

} // namespace FileMetaData
