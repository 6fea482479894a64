#pragma once

#include <QString>

class QWidget;

// One window's picture (<name>.png) and its controls (<name>.json) in a folder.
namespace WindowSnapshot {

// Returns an error text, or an empty text on success.
QString write(QWidget* window, const QString& folder);

} // namespace WindowSnapshot
