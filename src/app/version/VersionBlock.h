#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// A value found in a version block: where it lies and how long it is, as the Windows query
// reports it (texts in characters counting the terminating zero, other values in bytes).
struct VersionValue {
    const char* address = nullptr;
    quint32 length = 0;
};

// Answers value queries over a VS_VERSIONINFO block the way VerQueryValueA does: "\" for the
// fixed file information, "\VarFileInfo\Translation" for the translation list and
// "\StringFileInfo\<code>\<key>" for a text. Key names match without regard to case.
// Texts are stored as UTF-16LE and handed out as an 8-bit Windows-1252 copy kept in the
// block object, so an address stays valid as long as the object lives.
class VersionBlock {
  public:
    explicit VersionBlock(QByteArray bytes);

    // Nothing when the path names no value or the block is damaged on the way to it.
    std::optional<VersionValue> queryValue(QStringView subBlock);

  private:
    struct Node {
        qsizetype end = 0;
        QString key;
        qsizetype valueStart = 0;
        qsizetype valueBytes = 0;
        bool isText = false;
        qsizetype childrenStart = 0;
    };

    std::optional<Node> readNode(qsizetype start, qsizetype limit) const;
    std::optional<Node> findChild(const Node& parent, QStringView key) const;
    quint16 wordAt(qsizetype offset) const;

    QByteArray m_bytes;
    // The 8-bit copies of texts, each at the offset of its UTF-16 original.
    QByteArray m_ansiCopies;
};
