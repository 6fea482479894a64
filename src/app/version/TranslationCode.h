#pragma once

#include <QByteArrayView>
#include <QString>

// The translation list of a version block holds 32-bit entries: a language in the low half,
// a code page in the high half. A translation code names one entry in the paths of its texts.
namespace TranslationCode {

inline constexpr quint16 PreferredLanguage = 1033; // U.S. English

// Eight upper-case hexadecimal digits: the language's four, then the code page's four
// (language 1033 with code page 1200 is "040904B0").
QString of(quint32 entry);

// The code of the first entry with the preferred language, else of the last entry; empty for
// a list shorter than one entry. Bytes past the last whole entry are ignored.
QString choose(QByteArrayView translationList);

} // namespace TranslationCode
