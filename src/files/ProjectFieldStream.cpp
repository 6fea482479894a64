/*
 * Walks a project file's text one field at a time. m_pos is the read position and m_line the
 * current line. m_afterComma records that the last field ended with a comma, so that a following
 * line end or the end of the text still yields one empty field.
 */
#include "files/ProjectFieldStream.h"

namespace {
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
} // namespace

bool ProjectFieldStream::atLineEnd() const {
    return m_pos < m_text.size() && (m_text[m_pos] == u'\r' || m_text[m_pos] == u'\n');
}

void ProjectFieldStream::skipLineEnd() {
    // A \r\n pair, a lone \r or a lone \n each count as one line end, and the line number rises
    // once.
    if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
        ++m_pos;
    ++m_pos;
    ++m_line;
}

void ProjectFieldStream::finishField() {
    m_afterComma = false;
    if (m_pos >= m_text.size())
        return;
    if (m_text[m_pos] == u',') {
        ++m_pos;
        m_afterComma = true;
    } else if (atLineEnd()) {
        skipLineEnd();
    }
}

std::optional<ProjectFileField> ProjectFieldStream::next() {
    for (;;) {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        // For example, after "a," followed by a line end, the next call returns an empty field.
        // Without the comma, the line end is skipped and the search goes on.
        if (m_pos >= m_text.size() || atLineEnd()) {
            // After a comma the field is there, only empty; otherwise there is none here.
            if (m_afterComma) {
                ProjectFileField empty{{}, false, m_line};
                finishField();
                return empty;
            }
            if (m_pos >= m_text.size())
                return std::nullopt;
            skipLineEnd();
            continue;
        }
        break;
    }

    ProjectFileField field;
    field.line = m_line;
    if (m_text[m_pos] == u'"') {
        field.quoted = true;
        const qsizetype start = m_pos + 1;
        qsizetype end = m_text.indexOf(u'"', start);
        if (end < 0)
            end = m_text.size();
        const QStringView inside = m_text.sliced(start, end - start);
        field.text = inside.toString();
        // Line ends inside the quotes still count: each \n and each \r, less the \r\n pairs that
        // were counted twice. For example, x\r\ny\nz adds 2.
        m_line += static_cast<int>(inside.count(u'\n') + inside.count(u'\r') - inside.count(u"\r\n"));
        // An unclosed quote takes the rest of the text. qMin keeps m_pos at the end instead of one
        // past it.
        m_pos = qMin(end + 1, m_text.size());
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && !atLineEnd())
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && !atLineEnd())
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && isBlank(m_text[end - 1]))
            --end;
        field.text = m_text.sliced(start, end - start).toString();
    }
    finishField();
    return field;
}
