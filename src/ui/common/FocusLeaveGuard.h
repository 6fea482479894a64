#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

// Keeps the focus in a field whose text is refused. Before a key, a click or a shortcut can
// take the focus away from a guarded field (to another control of the same window), the
// field's validator runs; when it refuses, the event is dropped, so the focus stays and the
// other control never acts (a pressed button does nothing).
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

    QWidget* targetOf(QObject* watched, QEvent* event) const;
    const GuardedField* guardedFocusField() const;
    bool wouldTakeFocus(QWidget* target, const QWidget* field) const;
    bool validatorRefuses(const GuardedField& guarded);

    QWidget* m_window;
    std::vector<GuardedField> m_fields;
    bool m_validating = false;
};
