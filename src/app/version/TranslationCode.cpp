#include "app/version/TranslationCode.h"

#include <QtEndian>

namespace TranslationCode {

// The language and code page are read as unsigned halves, so an entry with either half at
// 32768 or more gets its code like any other instead of overflowing signed arithmetic.
QString of(quint32 entry) {
    const quint32 language = entry & 0xFFFFu;
    const quint32 codePage = entry >> 16;
    return QStringLiteral("%1%2")
        .arg(language, 4, 16, QLatin1Char('0'))
        .arg(codePage, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString choose(QByteArrayView translationList) {
    QString code;
    const qsizetype entries = translationList.size() / 4;
    for (qsizetype i = 0; i < entries; ++i) {
        const auto entry = qFromLittleEndian<quint32>(translationList.data() + 4 * i);
        code = of(entry);
        if ((entry & 0xFFFFu) == PreferredLanguage) {
            break;
        }
    }
    return code;
}

} // namespace TranslationCode
