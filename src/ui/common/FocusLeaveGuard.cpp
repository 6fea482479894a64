#include "ui/common/FocusLeaveGuard.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Walks from the control an input reaches up to its window: the input leaves the field when a
// control outside the field would take it.
template <typename Takes> bool reachesOtherControl(QWidget* target, const QWidget* field, Takes takes) {
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (w == field)
            return false;
        if (takes(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// A click gives the focus to the first control up from the clicked one that takes it by
// clicking; a button acts on a click even when it does not take the focus.
bool takesClick(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus));
}

// A wheel turn gives the focus to a control that takes it by the wheel (Qt's lists do), and
// changes the value of a list, a spin box or a slider even when it does not.
bool takesWheel(const QWidget* w) {
    return w->isEnabled() &&
           ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w));
}

// A drop goes to the first control up from the one under the pointer that accepts drops.
bool takesDrop(const QWidget* w) {
    return w->isEnabled() && w->acceptDrops();
}

bool isGuardedInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

// The widget a shortcut belongs to: the control itself, or the widget that owns the action or
// shortcut object it was sent to.
QWidget* owningWidget(QObject* object) {
    while (object && !object->isWidgetType())
        object = object->parent();
    return static_cast<QWidget*>(object);
}

} // namespace

FocusLeaveGuard::FocusLeaveGuard(QWidget* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
}

FocusLeaveGuard::~FocusLeaveGuard() {
    qApp->removeEventFilter(this);
}

void FocusLeaveGuard::guard(QWidget* field, Validator validator) {
    field->setAcceptDrops(false);
    m_fields.push_back({field, std::move(validator)});
}

// A field takes dropped text only while it is being edited: the text is then checked when the
// field is left, while a drop on another field would change it behind its check.
void FocusLeaveGuard::takeDropsWhileFocused(QObject* watched, QEvent* event) {
    for (const GuardedField& guarded : m_fields) {
        if (guarded.field != watched)
            continue;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The window's focus stays in the field while another window or a popup is in use.
        guarded.field->setAcceptDrops(event->type() == QEvent::FocusIn ||
                                      reason == Qt::ActiveWindowFocusReason ||
                                      reason == Qt::PopupFocusReason);
    }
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

bool FocusLeaveGuard::validatorRefuses(const GuardedField& guarded) {
    // A message box shown by the validator must not run the validator again.
    m_validating = true;
    const bool accepted = guarded.validator();
    m_validating = false;
    return !accepted;
}

// The pointer reaches the window before its controls, and the window gives the focus to the
// control under a press or a wheel turn before delivering it; so the pointer is judged where
// the window receives it, keys and shortcuts where the control does.
bool FocusLeaveGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        takeDropsWhileFocused(watched, event);
        return false;
    }
    if (m_validating || !isGuardedInput(event->type()))
        return false;
    const GuardedField* guarded = guardedFocusField();
    if (!guarded) {
        m_refusedButtons = {};
        return false;
    }
    if (watched->isWindowType())
        return watched == m_window->windowHandle() && filterWindowEvent(watched, event, *guarded);
    QWidget* control = event->type() == QEvent::Shortcut ? owningWidget(watched)
                       : watched->isWidgetType()         ? static_cast<QWidget*>(watched)
                                                         : nullptr;
    return control && control->window() == m_window && filterControlEvent(control, event, *guarded);
}

bool FocusLeaveGuard::filterWindowEvent(QObject* window, QEvent* event, const GuardedField& guarded) {
    // An open popup takes the pointer; the window's controls see none of it.
    if (QApplication::activePopupWidget())
        return false;
    switch (event->type()) {
    case QEvent::Wheel:
        return reachesOtherControl(controlAt(event), guarded.field, takesWheel) && validatorRefuses(guarded);
    case QEvent::Drop:
        return filterDrop(window, event, guarded);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return filterMouseButton(event, guarded);
    default:
        return false;
    }
}

// The press decides for the whole gesture: after a refused press its release (which would
// click a button, paste into a field or open a context menu), the double click that follows
// and the moves while the button is held are dropped without asking again.
bool FocusLeaveGuard::filterMouseButton(QEvent* event, const GuardedField& guarded) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_refusedButtons &= mouse->buttons() & ~mouse->button(); // a release the guard never saw
        if (!reachesOtherControl(controlAt(event), guarded.field, takesClick) || !validatorRefuses(guarded))
            return false;
        m_refusedButtons |= mouse->button();
        return true;
    case QEvent::MouseButtonRelease: {
        const bool refused = m_refusedButtons & mouse->button();
        m_refusedButtons &= mouse->buttons();
        return refused;
    }
    case QEvent::MouseButtonDblClick:
        return m_refusedButtons & mouse->button();
    default:
        m_refusedButtons &= mouse->buttons();
        return m_refusedButtons != Qt::NoButton;
    }
}

// A refused drop ends as a drag taken elsewhere: the control it was over learns that it left.
bool FocusLeaveGuard::filterDrop(QObject* window, QEvent* event, const GuardedField& guarded) {
    if (!reachesOtherControl(controlAt(event), guarded.field, takesDrop) || !validatorRefuses(guarded))
        return false;
    QDragLeaveEvent left;
    QCoreApplication::sendEvent(window, &left);
    event->ignore();
    return true;
}

bool FocusLeaveGuard::filterControlEvent(QWidget* control, QEvent* event, const GuardedField& guarded) {
    switch (event->type()) {
    case QEvent::KeyPress: { // keys reach the field itself, which Tab and Shift+Tab would leave
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool moves = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        return control == guarded.field && moves && validatorRefuses(guarded);
    }
    case QEvent::Shortcut: // an access key or a shortcut of the window
        return control != guarded.field && validatorRefuses(guarded);
    case QEvent::ContextMenu: // by the mouse it follows a press, judged at the window
        return (!event->spontaneous() ||
                static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse) &&
               reachesOtherControl(control, guarded.field, takesClick) && validatorRefuses(guarded);
    case QEvent::Wheel: // sent straight to a control rather than through the window
        return !event->spontaneous() && reachesOtherControl(control, guarded.field, takesWheel) &&
               validatorRefuses(guarded);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return !event->spontaneous() && reachesOtherControl(control, guarded.field, takesClick) &&
               validatorRefuses(guarded);
    default:
        return false;
    }
}

QWidget* FocusLeaveGuard::controlAt(QEvent* event) const {
    const QPointF position = event->type() == QEvent::Drop
                                 ? static_cast<QDropEvent*>(event)->position()
                                 : static_cast<QSinglePointEvent*>(event)->position();
    QWidget* child = m_window->childAt(position.toPoint());
    return child ? child : m_window;
}
