#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The four parts of a version number as the fixed file information holds them ("1.07" is 1.7.0.0).
using FixedVersion = std::array<quint16, 4>;

// Up to four parts separated by "."; nothing when a part is not a number below 65536.
std::optional<FixedVersion> parseFixedVersion(QStringView text);

// One text of a string table; a key without a value is stored with a value length of 0.
struct VersionText {
    QString key;
    std::optional<QString> value;
};

struct VersionStringTable {
    QString translationCode; // e.g. "040904B0"
    QList<VersionText> texts;
};

struct VersionBlockContent {
    FixedVersion fileVersion{};
    FixedVersion productVersion{};
    QList<VersionStringTable> stringTables;
    // Entries of language | code page << 16; without a list the block has no VarFileInfo.
    std::optional<QList<quint32>> translations;
};

inline quint32 translationEntry(quint16 language, quint16 codePage) {
    return language | quint32(codePage) << 16;
}

// Lays out the content as a Windows VS_VERSIONINFO block: nodes of wLength, wValueLength and
// wType with UTF-16LE keys, values and children on 32-bit boundaries, VS_FIXEDFILEINFO at the
// root, then a StringFileInfo with one StringTable per translation and a VarFileInfo holding
// the Translation list. The block's size is a multiple of 4. Throws std::length_error when the
// content does not fit the 16-bit lengths.
QByteArray writeVersionBlock(const VersionBlockContent& content);
