#include "core/QuotedText.h"

#include <limits>

namespace QuotedText {

namespace {

bool isControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

// Appends the text escaped, as long as it stays within `limit` characters; false when it
// had to stop before the end.
bool appendVisible(QString& out, QStringView text, qsizetype limit) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (isControl(unit)) {
            if (out.size() + 4 > limit)
                return false;
            out += u"\\x";
            out += QLatin1Char(Hex[unit >> 4]);
            out += QLatin1Char(Hex[unit & 0xF]);
            continue;
        }
        // A surrogate pair is one character and stays whole.
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (out.size() + (pair ? 2 : 1) > limit)
            return false;
        out += text[i];
        if (pair)
            out += text[++i];
    }
    return true;
}

} // namespace

QString visible(QStringView text) {
    QString out;
    out.reserve(text.size());
    appendVisible(out, text, std::numeric_limits<qsizetype>::max());
    return out;
}

QString excerpt(QStringView text) {
    QString out;
    if (!appendVisible(out, text, ExcerptLength))
        out += CutMark;
    return out;
}

} // namespace QuotedText
