/*
 * Answers each dialog call without a window: warnings are kept, saving and printing are declined,
 * links are ignored, and opening hands out queued answers.
 */
#include "ScriptedDialogs.h"

void ScriptedDialogs::warning(QWidget*, const QString&, const QString& text) {
    m_warnings << text;
}

QString ScriptedDialogs::saveFileName(QWidget*, const QStringList&) {
    return {};
}

QString ScriptedDialogs::openFileName(QWidget*, const QStringList&) {
    // Each answer is used once, in order; an empty queue answers as a cancelled dialog.
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

void ScriptedDialogs::openUrl(const QUrl&) {}

std::optional<PrintDialogChoice> ScriptedDialogs::printDialog(QWidget*, const PrintDialogStart&) {
    return std::nullopt;
}

QStringList ScriptedDialogs::installedPrinters() {
    return {};
}
