/*
 * Replaces a line edit's text as a user would: click in, press Ctrl+A, then type the new text or
 * press Delete when it is empty.
 */
#include "common/FieldTyping.h"

#include <QLineEdit>
#include <QTest>

void typeOver(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}
