#include "ui/FrmDataInput/TypingLimitEdit.h"

#include <algorithm>

TypingLimitEdit::TypingLimitEdit(const QString& name, int typingLimit, QWidget* parent)
    : QLineEdit(parent), m_typingLimit(typingLimit) {
    setObjectName(name);
}

// Runs a user's edit; when it made the text longer than the limit, only as much of what it
// inserted is kept as fits (nothing, when the text was already full).
template <typename Edit> void TypingLimitEdit::keepWithinLimit(Edit edit) {
    const QString before = text();
    edit();
    const QString after = text();
    if (after.size() <= m_typingLimit || after.size() <= before.size())
        return;

    qsizetype kept = 0; // unchanged characters at the start
    while (kept < before.size() && kept < after.size() && before[kept] == after[kept])
        ++kept;
    qsizetype keptAtEnd = 0;
    while (keptAtEnd < before.size() - kept && keptAtEnd < after.size() - kept &&
           before[before.size() - 1 - keptAtEnd] == after[after.size() - 1 - keptAtEnd])
        ++keptAtEnd;
    const qsizetype removed = before.size() - kept - keptAtEnd;
    const qsizetype room = std::max<qsizetype>(0, m_typingLimit - (before.size() - removed));
    const QString inserted = after.mid(kept, after.size() - kept - keptAtEnd).left(room);
    if (inserted.isEmpty()) {
        setText(before);
        setCursorPosition(kept);
        return;
    }
    setText(before.left(kept) + inserted + before.right(keptAtEnd));
    setCursorPosition(kept + inserted.size());
}

void TypingLimitEdit::keyPressEvent(QKeyEvent* event) {
    keepWithinLimit([&] { QLineEdit::keyPressEvent(event); });
}

void TypingLimitEdit::inputMethodEvent(QInputMethodEvent* event) {
    keepWithinLimit([&] { QLineEdit::inputMethodEvent(event); });
}

void TypingLimitEdit::dropEvent(QDropEvent* event) {
    keepWithinLimit([&] { QLineEdit::dropEvent(event); });
}

void TypingLimitEdit::contextMenuEvent(QContextMenuEvent* event) {
    keepWithinLimit([&] { QLineEdit::contextMenuEvent(event); });
}
