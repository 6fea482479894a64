#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

// Keeps the focus in a field whose text is refused. Before any input can give another control
// of the window the focus or make it act (a press, release or double click of any mouse button,
// a wheel turn, a drop, a context menu, an access key or other shortcut, Tab or Shift+Tab), the
// field's validator runs; when it refuses, the input is dropped whole, so the focus stays and
// the other control never sees it. When it accepts, the input goes on as usual. Leaving is one
// path whatever the gesture, so a validator's rewriting of the text runs on every way out.
// A guarded field takes dropped text only while it has the focus, so no text gets into it
// without being checked.
class FocusLeaveGuard : public QObject {
    Q_OBJECT

  public:
    // Returns true when the field may be left; it may rewrite the field or show a message.
    using Validator = std::function<bool()>;

    explicit FocusLeaveGuard(QWidget* window);
    ~FocusLeaveGuard() override;

    void guard(QWidget* field, Validator validator);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct GuardedField {
        QPointer<QWidget> field;
        Validator validator;
    };

    void takeDropsWhileFocused(QObject* watched, QEvent* event);
    bool filterWindowEvent(QObject* window, QEvent* event, const GuardedField& guarded);
    bool filterMouseButton(QEvent* event, const GuardedField& guarded);
    bool filterDrop(QObject* window, QEvent* event, const GuardedField& guarded);
    bool filterControlEvent(QWidget* control, QEvent* event, const GuardedField& guarded);
    QWidget* controlAt(QEvent* event) const;
    const GuardedField* guardedFocusField() const;
    bool validatorRefuses(const GuardedField& guarded);

    QWidget* m_window;
    std::vector<GuardedField> m_fields;
    bool m_validating = false;
    // The mouse buttons whose press was refused: the rest of each gesture (release, double
    // click, moves while held) is dropped too, without asking again.
    Qt::MouseButtons m_refusedButtons;
};
