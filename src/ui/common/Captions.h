#pragma once

#include <QString>

class QWidget;

// The visible text of a control, whatever its kind: a label's or button's text, a frame's
// title, a window's title.
namespace Captions {

void set(QWidget* control, const QString& text);
QString of(const QWidget* control);

} // namespace Captions
