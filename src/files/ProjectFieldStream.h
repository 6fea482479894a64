#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// One field of a project file as the reader found it.
struct ProjectFileField {
    QString text;
    bool quoted = false;
    int line = 1; // the line on which the field begins
};

// Reads a project file's text as one stream of fields; the line structure plays no role.
// Blanks before a field are skipped. A field ends at a comma or a line end. A field that
// begins with a double quote runs to the next double quote (commas and line ends inside
// belong to it), the quotes are removed and anything up to the next comma or line end is
// passed over. A bare field runs to the comma or line end, trailing blanks removed. Empty
// lines hold no field.
class ProjectFieldStream {
  public:
    explicit ProjectFieldStream(QStringView text) : m_text(text) {}

    std::optional<ProjectFileField> next();

    int line() const { return m_line; }

  private:
    bool atLineEnd() const;
    void skipLineEnd();
    void finishField(); // consumes the comma or line end that ends a field

    QStringView m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    bool m_afterComma = false;
};
