#include "app/version/Windows1252.h"

#include "files/Windows1252Codec.h"

#include <QHash>

#include <array>

namespace Windows1252 {
namespace {

// The code page's 256 characters, taken once from the converter the project files use.
const std::array<char16_t, 256>& characterOfByte() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char, 256> bytes{};
        for (int byte = 0; byte < 256; ++byte)
            bytes[byte] = static_cast<char>(byte);
        const QString decoded = Windows1252Codec().decode(QByteArrayView(bytes.data(), bytes.size()));
        std::array<char16_t, 256> characters{};
        for (int byte = 0; byte < 256; ++byte)
            characters[byte] = decoded.size() == 256 ? decoded[byte].unicode() : char16_t(byte);
        return characters;
    }();
    return table;
}

// A character the code page lacks becomes "?", as Windows writes it: the encoding looks
// characters up in the reverse of the decoding table.
const QHash<char16_t, char>& byteOfCharacter() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> bytes;
        const auto& characters = characterOfByte();
        for (int byte = 0; byte < 256; ++byte) {
            bytes.insert(characters[byte], static_cast<char>(byte));
        }
        return bytes;
    }();
    return table;
}

} // namespace

QByteArray encode(QStringView text) {
    const auto& bytes = byteOfCharacter();
    QByteArray encoded;
    encoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        // A character outside the 16-bit plane is one character, so it gives one "?".
        if (character.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            encoded.append('?');
            continue;
        }
        encoded.append(bytes.value(character.unicode(), '?'));
    }
    return encoded;
}

QString decode(QByteArrayView bytes) {
    const auto& characters = characterOfByte();
    QString decoded;
    decoded.reserve(bytes.size());
    for (const char byte : bytes) {
        decoded.append(QChar(characters[static_cast<unsigned char>(byte)]));
    }
    return decoded;
}

} // namespace Windows1252
