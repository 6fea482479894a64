#pragma once

#include <QColor>
#include <QLabel>

// The two looks of a link label: hot (underlined, the maker's blue) while the pointer is over
// it, plain (black, no underline) otherwise.
namespace LinkLook {

inline bool isHot(const QLabel* link) {
    return link->font().underline() && link->palette().color(QPalette::WindowText) == QColor(0, 85, 163);
}

inline bool isPlain(const QLabel* link) {
    return !link->font().underline() && link->palette().color(QPalette::WindowText) == QColor(Qt::black);
}

} // namespace LinkLook
