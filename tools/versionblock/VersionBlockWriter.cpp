/*
 * Builds a Windows VS_VERSIONINFO block bottom-up: each helper returns a finished node as bytes,
 * and node joins a header, a key, a value and already built children, then writes the total length
 * into the node's first word. writeVersionBlock places the fixed file information as the root's
 * value, adds StringFileInfo and, when translations are given, VarFileInfo as children, and pads
 * the end. Every number is written little-endian.
 */
#include "tools/versionblock/VersionBlockWriter.h"

#include <QtEndian>

#include <stdexcept>

namespace {

constexpr quint32 FixedFileInfoSignature = 0xFEEF04BD;
constexpr quint32 FixedFileInfoVersion = 0x00010000;
constexpr quint32 FileFlagsMask = 0x3F; // VS_FFI_FILEFLAGSMASK
constexpr quint32 FileOsUnknown = 0;    // VOS_UNKNOWN: none of the Windows systems
constexpr quint32 FileTypeApp = 1;      // VFT_APP

enum class ValueType : quint16 { Binary = 0, Text = 1 };

void appendWord(QByteArray& bytes, quint16 word) {
    char little[2];
    qToLittleEndian(word, little);
    bytes.append(little, 2);
}

void appendDword(QByteArray& bytes, quint32 dword) {
    char little[4];
    qToLittleEndian(dword, little);
    bytes.append(little, 4);
}

// Keys and values are written as UTF-16 code units, so a character outside the basic plane takes
// two words.
void appendUtf16WithZero(QByteArray& bytes, QStringView text) {
    for (const QChar character : text) {
        appendWord(bytes, character.unicode());
    }
    appendWord(bytes, 0);
}

void padTo32Bits(QByteArray& bytes) {
    while (bytes.size() % 4 != 0) {
        bytes.append('\0');
    }
}

// One node: its header, key, value and children. wLength covers everything up to the end of
// the last child, not the padding behind it; the parent pads before the next child.
QByteArray node(QStringView key, ValueType type, quint16 valueLength, const QByteArray& value,
                const QList<QByteArray>& children = {}) {
    QByteArray bytes;
    // A placeholder, overwritten once the node's full size is known.
    appendWord(bytes, 0); // wLength, set below
    appendWord(bytes, valueLength);
    appendWord(bytes, quint16(type));
    appendUtf16WithZero(bytes, key);
    // Padding after the key puts the value on a 32-bit boundary: 6 header bytes plus "Translation"
    // and its zero, 24 bytes, give 30, padded to 32.
    padTo32Bits(bytes);
    bytes.append(value);
    for (const QByteArray& child : children) {
        // Padding goes before each child and never after the last, so wLength does not include
        // trailing padding.
        padTo32Bits(bytes);
        bytes.append(child);
    }
    // The size is checked before the 16-bit cast below, which would otherwise cut it silently.
    if (bytes.size() > 0xFFFF) {
        throw std::length_error("a version block is limited to 65535 bytes");
    }
    qToLittleEndian(quint16(bytes.size()), bytes.data());
    return bytes;
}

QByteArray fixedFileInfo(const FixedVersion& file, const FixedVersion& product) {
    QByteArray bytes;
    for (const quint32 field :
         {FixedFileInfoSignature, FixedFileInfoVersion, quint32(file[0]) << 16 | file[1],
          quint32(file[2]) << 16 | file[3], quint32(product[0]) << 16 | product[1],
          quint32(product[2]) << 16 | product[3], FileFlagsMask, 0u, FileOsUnknown, FileTypeApp, 0u, 0u,
          0u}) {
        appendDword(bytes, field);
    }
    return bytes;
}

QByteArray text(const VersionText& entry) {
    if (!entry.value) {
        // A key without a value is stored as header and key only.
        return node(entry.key, ValueType::Text, 0, {});
    }
    QByteArray value;
    appendUtf16WithZero(value, *entry.value);
    // Texts count their length in characters, the terminating zero included.
    return node(entry.key, ValueType::Text, quint16(entry.value->size() + 1), value);
}

QByteArray stringFileInfo(const QList<VersionStringTable>& tables) {
    QList<QByteArray> tableNodes;
    for (const VersionStringTable& table : tables) {
        QList<QByteArray> texts;
        for (const VersionText& entry : table.texts) {
            texts.append(text(entry));
        }
        tableNodes.append(node(table.translationCode, ValueType::Text, 0, {}, texts));
    }
    return node(u"StringFileInfo", ValueType::Text, 0, {}, tableNodes);
}

QByteArray varFileInfo(const QList<quint32>& translations) {
    QByteArray list;
    for (const quint32 entry : translations) {
        appendDword(list, entry);
    }
    // A binary value counts its length in bytes: one translation entry gives 4.
    const QByteArray translationVar = node(u"Translation", ValueType::Binary, quint16(list.size()), list);
    return node(u"VarFileInfo", ValueType::Text, 0, {}, {translationVar});
}

} // namespace

std::optional<FixedVersion> parseFixedVersion(QStringView text) {
    const auto parts = text.split(u'.');
    if (parts.size() > 4) {
        return std::nullopt;
    }
    FixedVersion version{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const uint part = parts[i].toUInt(&ok);
        // toUInt fails on an empty part, so an empty text or "1..2" gives nothing, as does a part
        // above 65535.
        if (!ok || part > 0xFFFF) {
            return std::nullopt;
        }
        version[size_t(i)] = quint16(part);
    }
    return version;
}

QByteArray writeVersionBlock(const VersionBlockContent& content) {
    QList<QByteArray> children{stringFileInfo(content.stringTables)};
    if (content.translations) {
        children.append(varFileInfo(*content.translations));
    }
    const QByteArray fixed = fixedFileInfo(content.fileVersion, content.productVersion);
    QByteArray block = node(u"VS_VERSION_INFO", ValueType::Binary, quint16(fixed.size()), fixed, children);
    // The root's own end is padded too, so the whole block's size is a multiple of 4.
    padTo32Bits(block);
    return block;
}
