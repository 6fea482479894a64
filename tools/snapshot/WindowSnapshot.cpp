/*
 * Records one window for comparison: write shows it, lets pending events run so it is laid out and
 * painted, and grabs it as <objectName>.png. It then lists the window itself and every named
 * child, leaving out names that start with "qt_", as JSON objects made by describe, and writes
 * them to <objectName>.json. A window that was hidden is hidden again afterwards; the first
 * failure returns its error text.
 */
#include "WindowSnapshot.h"

#include "ui/common/Captions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

namespace {

QString textOf(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    // Controls other than text fields and lists report their caption through Captions::of.
    return Captions::of(control);
}

QJsonObject describe(const QWidget* control, const QWidget* window) {
    // Positions are taken relative to the window, so they match pixels in the PNG; the window
    // itself sits at 0, 0.
    const QRect geometry(control->mapTo(window, QPoint(0, 0)), control->size());
    QJsonObject entry{{"name", control->objectName()},
                      {"kind", QString::fromLatin1(control->metaObject()->className())},
                      {"x", geometry.x()},
                      {"y", geometry.y()},
                      {"width", geometry.width()},
                      {"height", geometry.height()},
                      {"visible", control->isVisibleTo(window)},
                      {"text", textOf(control)}};
    // A list reports all its items as well as the one chosen.
    if (auto* list = qobject_cast<const QComboBox*>(control)) {
        QJsonArray items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->itemText(i));
        entry["items"] = items;
    }
    return entry;
}

} // namespace

namespace WindowSnapshot {

QString write(QWidget* window, const QString& folder) {
    // Remembered so that a window shown only for the picture is hidden again at the end.
    const bool wasVisible = window->isVisible();
    window->show();
    QApplication::processEvents();
    const QString base = folder + u'/' + window->objectName();
    if (!window->grab().save(base + QStringLiteral(".png")))
        return QStringLiteral("cannot write ") + base + QStringLiteral(".png");

    QJsonArray controls;
    controls.append(describe(window, window));
    // findChildren reaches children at every depth, not only the window's direct ones.
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
            controls.append(describe(control, window));
    QFile json(base + QStringLiteral(".json"));
    if (!json.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + json.fileName();
    json.write(QJsonDocument(controls).toJson());
    if (!wasVisible)
        window->hide();
    return {};
}

} // namespace WindowSnapshot
