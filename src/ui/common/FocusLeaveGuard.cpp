#include "ui/common/FocusLeaveGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

FocusLeaveGuard::FocusLeaveGuard(QWidget* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
}

FocusLeaveGuard::~FocusLeaveGuard() {
    qApp->removeEventFilter(this);
}

void FocusLeaveGuard::guard(QWidget* field, Validator validator) {
    m_fields.push_back({field, std::move(validator)});
}

const FocusLeaveGuard::GuardedField* FocusLeaveGuard::guardedFocusField() const {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_window)
        return nullptr;
    for (const GuardedField& guarded : m_fields)
        if (guarded.field == focus)
            return &guarded;
    return nullptr;
}

// A click moves the focus to the first widget up from the clicked one that takes focus by
// clicking; a button acts on the click even when it does not take the focus.
bool FocusLeaveGuard::wouldTakeFocus(QWidget* target, const QWidget* field) const {
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (w == field)
            return false;
        if (qobject_cast<QAbstractButton*>(w) || (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

bool FocusLeaveGuard::validatorRefuses(const GuardedField& guarded) {
    // A message box shown by the validator must not run the validator again.
    m_validating = true;
    const bool accepted = guarded.validator();
    m_validating = false;
    return !accepted;
}

// A click reaches the window before its widget, and the window hands the focus to the
// clicked widget before delivering the press; so clicks are judged where the window receives
// them, keys and shortcuts where the widget does.
QWidget* FocusLeaveGuard::targetOf(QObject* watched, QEvent* event) const {
    const QEvent::Type type = event->type();
    const bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (click && watched->isWindowType()) {
        if (static_cast<QWindow*>(watched) != m_window->windowHandle())
            return nullptr;
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        QWidget* child = m_window->childAt(position);
        return child ? child : m_window;
    }
    if ((click || type == QEvent::KeyPress || type == QEvent::Shortcut) && watched->isWidgetType()) {
        QWidget* widget = static_cast<QWidget*>(watched);
        return widget->window() == m_window ? widget : nullptr;
    }
    return nullptr;
}

bool FocusLeaveGuard::eventFilter(QObject* watched, QEvent* event) {
    if (m_validating)
        return false;
    QWidget* target = targetOf(watched, event);
    if (!target)
        return false;
    const GuardedField* guarded = guardedFocusField();
    if (!guarded)
        return false;

    bool leaving = false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        leaving = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                  !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        break;
    }
    case QEvent::Shortcut:
        leaving = target != guarded->field;
        break;
    default:
        leaving = wouldTakeFocus(target, guarded->field);
        break;
    }
    return leaving && validatorRefuses(*guarded);
}
