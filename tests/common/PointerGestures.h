#pragma once

#include <QString>

class QWidget;

// Pointer input QTest has no call for, delivered as Qt delivers it from the platform: to the
// window the widget lies in, which hands it on to the widget under the pointer, so that what a
// window does first (giving the focus to a list under a wheel turn) happens as for a user.
namespace PointerGestures {

// The wheel turned by `notches` over the middle of `widget` (negative: towards the user, which
// moves a list to its next entry).
void turnWheel(QWidget* over, int notches = -1);

// A wheel turn sent by the program straight to `widget`, not through its window.
void sendWheel(QWidget* to, int notches = -1);

// Text dragged in from elsewhere and dropped on the middle of `widget`: the drag enters the
// window, moves over the widget and drops. True when the drop was taken.
bool dropText(QWidget* onto, const QString& text);

} // namespace PointerGestures
