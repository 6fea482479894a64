#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <iconv.h>

#include <optional>

// Project files are Windows-1252. The two conversion descriptors are opened once and kept,
// because a run of the calculator converts thousands of files.
//
// Windows-1252 leaves the bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D undefined; like Windows, they
// are read as the control characters of the same number and written back as those bytes,
// so that loading and saving a file never loses a character.
class Windows1252Codec {
  public:
    Windows1252Codec();
    ~Windows1252Codec();
    Windows1252Codec(const Windows1252Codec&) = delete;
    Windows1252Codec& operator=(const Windows1252Codec&) = delete;

    QString decode(QByteArrayView bytes) const;

    // Empty when the text holds a character that Windows-1252 cannot store.
    std::optional<QByteArray> encode(QStringView text) const;

    // Each character that Windows-1252 cannot store becomes "?", as the Windows "A" calls
    // write it; a character outside the 16-bit plane is one character and gives one "?".
    QByteArray encodeReplacing(QStringView text) const;

  private:
    enum class Unstorable { Refuse, Replace };
    std::optional<QByteArray> encodeAs(QStringView text, Unstorable unstorable) const;

    iconv_t m_toUnicode;
    iconv_t m_fromUnicode;
};
