#pragma once

#include <QString>

class Session;
class Translation;
struct Windows;

// Puts the texts of a language onto the windows.
class Translator {
  public:
    Translator(Windows& windows, Session& session) : m_windows(windows), m_session(session) {}

    // Reads the 50 texts of `language` and puts them onto the windows built so far: the
    // captions, the method list (its selection kept) and the drive curve's name. Throws
    // DatabaseError, changing nothing, when the language names no column.
    void ApplyTranslation(const QString& language);
    // Puts the texts read last onto the windows again, on those built since among them.
    void placeShownTexts();

  private:
    void place(const Translation& texts);

    Windows& m_windows;
    Session& m_session;
};
