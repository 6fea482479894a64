#pragma once

#include <QString>
#include <QStringView>

// Text from a file or a database that a message repeats. Control characters (C0, DEL, C1,
// NUL) are shown as "\x1B" and so on, so that a quote can neither start a new line nor steer
// a terminal, and an excerpt is cut short, so that a huge field gives a short message.
namespace QuotedText {

// The most characters of an excerpt before the cut mark; the escapes count as what they show.
inline constexpr qsizetype ExcerptLength = 80;

// Stands where an excerpt was cut.
inline const QString CutMark = QStringLiteral("\u2026");

// The whole text with its control characters escaped, for names such as file paths.
QString visible(QStringView text);

// The text with its control characters escaped, cut after ExcerptLength characters.
QString excerpt(QStringView text);

} // namespace QuotedText
