#pragma once

#include <QLineEdit>

// A text box whose limit holds for typing only, as a classic edit control's does: the user
// cannot make the text longer than the limit, while a text the program puts in (a loaded
// project, a rounded value) is kept whole, and an over-long text can still be shortened.
// QLineEdit's maxLength would cut the program's texts too.
class TypingLimitEdit : public QLineEdit {
    Q_OBJECT

  public:
    TypingLimitEdit(const QString& name, int typingLimit, QWidget* parent = nullptr);

    int typingLimit() const { return m_typingLimit; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override; // its Paste

  private:
    template <typename Edit> void keepWithinLimit(Edit edit);

    int m_typingLimit;
};
