/*
 * Both functions try a control's kinds in one order, label, button, group box, then top-level
 * window, so set and of always reach the same property; a child control of none of these kinds is
 * left unchanged by set.
 */
#include "ui/common/Captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace Captions {

void set(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else if (control->isWindow())
        control->setWindowTitle(text);
}

QString of(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    // Such a child control reads as an empty string.
    return control->isWindow() ? control->windowTitle() : QString();
}

} // namespace Captions
