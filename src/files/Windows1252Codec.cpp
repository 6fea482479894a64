/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 text through two iconv descriptors, opened
 * by the constructor and closed by the destructor. In both directions the loop lets iconv convert
 * until it stops at an item it cannot map. The loop then writes that one item by hand and resumes,
 * so the five undefined bytes pass through as the control characters of the same value. encode and
 * encodeReplacing share encodeAs, which either gives up on a character Windows-1252 cannot store
 * or writes "?" for it.
 */
#include "files/Windows1252Codec.h"

#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

const char* const Charset = "WINDOWS-1252";
// UTF-16 in the host's byte order and without a byte-order mark, so iconv's output can go straight
// into a QString's char16_t units.
const char* const Utf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";

bool isUndefinedByte(unsigned value) {
    return value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D;
}

iconv_t openConverter(const char* to, const char* from) {
    // iconv_open signals failure with (iconv_t)-1, not a null pointer.
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("The Windows-1252 converter of the C library is not available.");
    return converter;
}

} // namespace

Windows1252Codec::Windows1252Codec()
    : m_toUnicode(openConverter(Utf16, Charset)), m_fromUnicode(openConverter(Charset, Utf16)) {}

Windows1252Codec::~Windows1252Codec() {
    iconv_close(m_toUnicode);
    iconv_close(m_fromUnicode);
}

QString Windows1252Codec::decode(QByteArrayView bytes) const {
    // Every Windows-1252 byte is one UTF-16 unit, so the result is never longer than the input.
    QString text(bytes.size(), Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* out = reinterpret_cast<char*>(text.data());
    size_t outLeft = static_cast<size_t>(text.size()) * sizeof(char16_t);
    // Passing null input resets the converter's shift state, so a conversion that stopped part-way
    // in an earlier call cannot affect this one.
    iconv(m_toUnicode, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(m_toUnicode, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // An undefined byte: keep it as the control character of the same number.
        const char16_t unit = static_cast<unsigned char>(*in);
        std::memcpy(out, &unit, sizeof unit);
        out += sizeof unit;
        outLeft -= sizeof unit;
        ++in;
        --inLeft;
    }
    // outLeft counts unused bytes, two per unit. For example, 10 input bytes all converted leave 0
    // unused, and the text keeps all 10 units.
    text.truncate(text.size() - static_cast<qsizetype>(outLeft / sizeof(char16_t)));
    return text;
}

std::optional<QByteArray> Windows1252Codec::encode(QStringView text) const {
    return encodeAs(text, Unstorable::Refuse);
}

QByteArray Windows1252Codec::encodeReplacing(QStringView text) const {
    // Should the conversion still fail, for example on an error other than a bad character, the
    // result is an empty array.
    return encodeAs(text, Unstorable::Replace).value_or(QByteArray());
}

std::optional<QByteArray> Windows1252Codec::encodeAs(QStringView text, Unstorable unstorable) const {
    // Every UTF-16 unit gives one byte at most, so the result is never longer than the input.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.data()));
    size_t inLeft = static_cast<size_t>(text.size()) * sizeof(char16_t);
    char* out = bytes.data();
    size_t outLeft = static_cast<size_t>(bytes.size());
    iconv(m_fromUnicode, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(m_fromUnicode, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        // The conversion gives up on any other error, on half a UTF-16 unit left at the end, or
        // when the output is full.
        if ((errno != EILSEQ && errno != EINVAL) || inLeft < sizeof(char16_t) || outLeft == 0)
            return std::nullopt;
        char16_t unit = 0;
        std::memcpy(&unit, in, sizeof unit);
        size_t units = 1;
        // U+0081, U+008D, U+008F, U+0090 and U+009D are written back as their single byte, which
        // is the reverse of decode.
        if (isUndefinedByte(unit)) {
            *out = static_cast<char>(unit);
        } else if (unstorable == Unstorable::Replace) {
            *out = '?';
            char16_t next = 0;
            if (inLeft >= 2 * sizeof(char16_t))
                std::memcpy(&next, in + sizeof unit, sizeof next);
            // A surrogate pair is one character, so it consumes two units but gives one "?". The
            // next unit is read only when at least two units remain.
            if (QChar::isHighSurrogate(unit) && QChar::isLowSurrogate(next))
                units = 2;
        } else {
            return std::nullopt;
        }
        ++out;
        --outLeft;
        in += units * sizeof unit;
        inLeft -= units * sizeof unit;
    }
    if (inLeft > 0)
        return std::nullopt;
    // Drops the unused tail, so the result holds exactly the bytes written.
    bytes.truncate(bytes.size() - static_cast<qsizetype>(outLeft));
    return bytes;
}
