/*
 * Walks a VS_VERSIONINFO tree whose nodes are three 16-bit header words, a zero-terminated UTF-16
 * key, an aligned value and aligned children up to the node's length. queryValue reads the root,
 * then descends one path step at a time through findChild, which reads sibling after sibling with
 * readNode. readNode checks every length against the enclosing node before reading, so wordAt only
 * gets offsets that hold two bytes.
 */
#include "app/version/VersionBlock.h"

#include "files/Windows1252Codec.h"

#include <QtEndian>

#include <cstring>

namespace {

// wLength, wValueLength and wType.
constexpr qsizetype NodeHeaderBytes = 6;

// Children and values start on 32-bit boundaries of the block.
qsizetype alignedTo32Bits(qsizetype offset) {
    // For example 22 becomes 24 and 24 stays 24.
    return (offset + 3) & ~qsizetype(3);
}

} // namespace

VersionBlock::VersionBlock(QByteArray bytes)
    : m_bytes(std::move(bytes)), m_ansiCopies(m_bytes.size(), '\0') {}

std::optional<VersionValue> VersionBlock::queryValue(QStringView subBlock) {
    auto node = readNode(0, m_bytes.size());
    // Empty steps are skipped, so "\" alone names the root and its fixed file information.
    for (const auto step : subBlock.tokenize(u'\\', Qt::SkipEmptyParts)) {
        if (!node) {
            break;
        }
        node = findChild(*node, step);
    }
    if (!node) {
        return std::nullopt;
    }
    if (!node->isText) {
        return VersionValue{m_bytes.constData() + node->valueStart, quint32(node->valueBytes)};
    }

    QString text;
    // For text nodes valueBytes is twice the stored character count, so halving it gives one QChar
    // per UTF-16 unit.
    const qsizetype characters = node->valueBytes / 2;
    text.reserve(characters);
    for (qsizetype i = 0; i < characters; ++i) {
        text.append(QChar(wordAt(node->valueStart + 2 * i)));
    }
    // One byte per character at most, so the copy fits in the space of its original.
    static const Windows1252Codec codePage;
    const QByteArray ansi = codePage.encodeReplacing(text);
    char* copy = m_ansiCopies.data() + node->valueStart;
    // Querying the same text again writes the same bytes at the same place, so addresses handed
    // out earlier still hold it.
    std::memcpy(copy, ansi.constData(), size_t(ansi.size()));
    return VersionValue{copy, quint32(ansi.size())};
}

std::optional<VersionBlock::Node> VersionBlock::readNode(qsizetype start, qsizetype limit) const {
    // The six header bytes must fit before the limit for the three words to be read.
    if (start < 0 || limit - start < NodeHeaderBytes) {
        return std::nullopt;
    }
    const quint16 length = wordAt(start);
    const quint16 valueLength = wordAt(start + 2);
    const quint16 type = wordAt(start + 4);
    if (length < NodeHeaderBytes || length > limit - start) {
        return std::nullopt;
    }

    Node node;
    node.end = start + length;
    qsizetype keyEnd = start + NodeHeaderBytes;
    for (;; keyEnd += 2) {
        // The key's zero must lie inside the node; a key running to the node's end makes the node
        // damaged.
        if (node.end - keyEnd < 2) {
            return std::nullopt;
        }
        const quint16 unit = wordAt(keyEnd);
        if (unit == 0) {
            break;
        }
        node.key.append(QChar(unit));
    }
    // Type 1 marks a text, whose value length counts 16-bit units; any other type counts bytes.
    node.isText = type == 1;
    node.valueStart = alignedTo32Bits(keyEnd + 2);
    node.valueBytes = node.isText ? 2 * qsizetype(valueLength) : valueLength;
    if (node.valueStart > node.end || node.valueBytes > node.end - node.valueStart) {
        return std::nullopt;
    }
    node.childrenStart = alignedTo32Bits(node.valueStart + node.valueBytes);
    return node;
}

std::optional<VersionBlock::Node> VersionBlock::findChild(const Node& parent, QStringView key) const {
    // Each child is at least six bytes long, so the walk always moves forward; the first
    // unreadable child ends the search with nothing.
    for (qsizetype start = parent.childrenStart; start < parent.end;) {
        const auto child = readNode(start, parent.end);
        if (!child) {
            return std::nullopt;
        }
        if (QStringView(child->key).compare(key, Qt::CaseInsensitive) == 0) {
            return child;
        }
        start = alignedTo32Bits(child->end);
    }
    return std::nullopt;
}

quint16 VersionBlock::wordAt(qsizetype offset) const {
    return qFromLittleEndian<quint16>(m_bytes.constData() + offset);
}
