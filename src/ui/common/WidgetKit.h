#pragma once

#include "ui/common/Twips.h"

#include <QString>

class PictureBox;
class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QWidget;

// The controls every window builds the same way: placed at their designed twips box and named
// by their control name, so that translation, tests and snapshots find them.
namespace WidgetKit {

template <typename Widget> Widget* placed(Widget* widget, const Twips::Box& box) {
    Twips::place(widget, box);
    return widget;
}

template <typename Widget> Widget* placed(Widget* widget, const QString& name, const Twips::Box& box) {
    widget->setObjectName(name);
    return placed(widget, box);
}

// A label of plain text (so that an "&" or a "<" in a caption shows as typed).
QLabel* label(QWidget* parent, const QString& name, const QString& text, const Twips::Box& box,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
QLabel* label(QWidget* parent, const QString& name, const QString& text, const Twips::Box& box,
              const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A frame with a caption (a group box).
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const Twips::Box& box);

// A drop-down list that takes only its own entries.
QComboBox* dropDownList(QWidget* parent, const QString& name, const Twips::Box& box);

// A picture of the program's artwork (":/art/<file>") stretched to its box.
PictureBox* picture(QWidget* parent, const QString& name, const QString& artFile, const Twips::Box& box);

} // namespace WidgetKit
