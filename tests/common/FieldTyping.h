#pragma once

#include <QString>

class QLineEdit;

// Clicks into a field, selects what it shows and types `text` over it (an empty text deletes
// it), as a user replaces a field's contents.
void typeOver(QLineEdit* field, const QString& text);
