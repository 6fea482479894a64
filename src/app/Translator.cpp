#include "app/Translator.h"

#include "app/Session.h"
#include "app/Windows.h"
#include "data/TranslationPlacement.h"
#include "ui/common/Captions.h"

void Translator::ApplyTranslation(const QString& language) {
    // All 50 rows are read before any is shown, so a language without a column changes nothing.
    place(m_session.readTranslation(language));
}

void Translator::placeShownTexts() {
    place(m_session.translation());
}

void Translator::place(const Translation& texts) {
    for (const TranslationPlacement::Caption& placed : TranslationPlacement::Captions) {
        // At start the start screen is translated before the other windows are built.
        QWidget* target = m_windows.named(QLatin1String(placed.window));
        if (!target)
            continue;
        if (*placed.control)
            target = target->findChild<QWidget*>(QLatin1String(placed.control));
        Q_ASSERT_X(target, "ApplyTranslation", placed.control);
        if (target)
            Captions::set(target, texts.row(placed.row));
    }
    if (m_windows.dataInput) {
        const Translation::MethodNames methods = texts.methodNames();
        m_windows.dataInput->refillFlowControlList(QStringList(methods.begin(), methods.end()));
    }
}
