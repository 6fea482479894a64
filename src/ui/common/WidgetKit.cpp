/*
 * Each factory creates a control as a child of the given parent, names it and places it at its
 * twips box through placed, then applies its own settings. The parent owns the returned control,
 * as Qt's parent-child ownership provides.
 */
#include "ui/common/WidgetKit.h"

#include "ui/common/PictureBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace WidgetKit {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const Twips::Box& box,
              Qt::Alignment alignment) {
    auto* created = placed(new QLabel(text, parent), name, box);
    created->setTextFormat(Qt::PlainText);
    created->setAlignment(alignment);
    return created;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const Twips::Box& box,
              const QFont& font, Qt::Alignment alignment) {
    QLabel* created = label(parent, name, text, box, alignment);
    created->setFont(font);
    return created;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const Twips::Box& box) {
    return placed(new QGroupBox(caption, parent), name, box);
}

QComboBox* dropDownList(QWidget* parent, const QString& name, const Twips::Box& box) {
    return placed(new QComboBox(parent), name, box);
}

PictureBox* picture(QWidget* parent, const QString& name, const QString& artFile, const Twips::Box& box) {
    // PictureBox takes its name in its constructor, so the overload of placed without a name is
    // used. An artwork file that is missing leaves the box empty.
    auto* created = placed(new PictureBox(name, parent), box);
    created->setPicture(QStringLiteral(":/art/") + artFile);
    return created;
}

} // namespace WidgetKit
