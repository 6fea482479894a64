/*
 * Looks a window up by its object name among the six owned windows, skipping any not built yet.
 */
#include "app/Windows.h"

QWidget* Windows::named(const QString& objectName) const {
    for (QWidget* window : std::initializer_list<QWidget*>{title.get(), dataInput.get(), addresses.get(),
                                                           results.get(), print.get(), productInfo.get()})
        if (window && window->objectName() == objectName)
            return window;
    return nullptr;
}
