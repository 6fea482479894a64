#include "ui/FrmDataInput/DutyCycleFrame.h"

#include "ui/FrmDataInput/FrmDataInputLayout.h"
#include "ui/FrmDataInput/TypingLimitEdit.h"
#include "ui/common/Appearance.h"
#include "ui/common/FocusLeaveGuard.h"
#include "ui/common/LineShape.h"
#include "ui/common/Twips.h"
#include "ui/common/WidgetKit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>

namespace Duty = FrmDataInputLayout::Duty;
using WidgetKit::label;
using WidgetKit::placed;

namespace {

QString indexed(const char* name, int index) {
    return QLatin1String(name) + u'_' + QString::number(index);
}

// A message box or file dialog belongs to the window it was opened over.
bool isWindowOrDialogOf(const QWidget* widget, const QWidget* window) {
    for (; widget; widget = widget->parentWidget())
        if (widget == window)
            return true;
    return false;
}

} // namespace

DutyCycleFrame::DutyCycleFrame(FocusLeaveGuard& guard, QWidget* parent)
    : QGroupBox(QStringLiteral("Application Duty Cycle"), parent) {
    setObjectName(QStringLiteral("FraApplicationDuty"));
    createScale();
    createColumns(guard);
    createTotal();
    window()->installEventFilter(this);
}

// The axes, the grid and the hours scale; the bars, created later, stand in front of them.
void DutyCycleFrame::createScale() {
    label(this, QStringLiteral("LblHours"), QStringLiteral("Hours"), Duty::LblHours);
    label(this, QStringLiteral("LblFlow"), QStringLiteral("Flow"), Duty::LblFlow);
    label(this, QStringLiteral("LblHours2"), QStringLiteral("Hours"), Duty::LblHours2);
    for (int mark = 0; mark < Duty::ScaleLabelCount; ++mark)
        label(this, indexed("LblGraphHours", mark), QString::number(3 * (mark + 1)), Duty::graphHours(mark),
              Qt::AlignCenter);
    for (int line = 0; line < Duty::GridLineCount; ++line) {
        const double left = line == 0 ? Duty::AxisLeft : Duty::GridLeft;
        new LineShape(QStringLiteral("LinGraphHoz%1").arg(line), left, Duty::gridLineY(line), Duty::GridRight,
                      Duty::gridLineY(line), Qt::black, this);
    }
    new LineShape(QStringLiteral("LinGraphVert0"), Duty::HoursAxisX, Duty::HoursAxisTop, Duty::HoursAxisX,
                  Duty::HoursAxisBottom, Qt::black, this);
}

void DutyCycleFrame::createColumns(FocusLeaveGuard& guard) {
    for (int i = 0; i < HourEntryCount; ++i) {
        auto* flowValue = label(this, indexed("LblFlowValue", i), QString::number(10 * i) + u'%',
                                Duty::flowValue(i), Qt::AlignCenter);
        Appearance::setBackground(flowValue, Duty::FlowValueGrey);

        auto* entry = placed(
            new TypingLimitEdit(indexed("TxtHourEntry", i), FrmDataInputLayout::HourEntryTypingLimit, this),
            Duty::hourEntry(i));
        entry->setText(QStringLiteral("0"));
        entry->setAlignment(Qt::AlignCenter);
        entry->installEventFilter(this);
        guard.guard(entry, [this, i] { return TxtHourEntry_Validate(i); });
        m_entries[i] = entry;

        auto* bar = new QWidget(this);
        bar->setObjectName(indexed("ShpDutyBar", i));
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        Appearance::setBackground(bar, Appearance::MethodOrange);
        m_bars[i] = bar;
        placeBar(i, {DutyCycle::BarInitialTop, DutyCycle::BarInitialHeight});
    }
}

void DutyCycleFrame::createTotal() {
    label(this, QStringLiteral("LblTotalHours"), QStringLiteral("Total Hours: "), Duty::LblTotalHours,
          Qt::AlignRight | Qt::AlignVCenter);
    m_total = label(this, QStringLiteral("TxtTotalHours"), QString(), Duty::TxtTotalHours, Qt::AlignCenter);
    colourTotal(false);
}

DutyCycle::HourTexts DutyCycleFrame::hourTexts() const {
    DutyCycle::HourTexts texts;
    for (int i = 0; i < HourEntryCount; ++i)
        texts[i] = m_entries[i]->text();
    return texts;
}

QLineEdit* DutyCycleFrame::hourEntry(int index) const {
    return m_entries[index];
}

void DutyCycleFrame::setHourText(int index, const QString& text) {
    m_entries[index]->setText(text);
}

QString DutyCycleFrame::totalText() const {
    return m_total->text();
}

void DutyCycleFrame::setTotalText(const QString& text) {
    m_total->setText(text);
}

void DutyCycleFrame::redrawAll() {
    for (int i = 0; i < HourEntryCount; ++i) {
        if (m_entries[i]->text().isEmpty())
            m_entries[i]->setText(QStringLiteral("0"));
        placeBar(i, DutyCycle::barFor(m_entries[i]->text()));
    }
    colourTotal(DutyCycle::totalMatchesFullDay(m_total->text()));
}

// Tops and heights may be fractions of a twip; the helper converts the edges, so every bar's
// foot lands on the same pixel row.
void DutyCycleFrame::placeBar(int index, const DutyCycle::BarGeometry& bar) {
    Twips::place(m_bars[index], Duty::barLeft(index), bar.top, Duty::BarWidth, bar.height);
}

void DutyCycleFrame::colourTotal(bool fullDay) {
    Appearance::setBackground(m_total, fullDay ? Duty::FullDayGreen : QColor(Qt::white));
}

// The user's (or the program's) move into an entry enters it, and so does the window's coming
// back with the focus in an entry after it was hidden or another window of the program was in
// use. The window getting the focus back from its own message or file dialog, from another
// application or from a popup is no entering: the text to return to stays the one the entry
// had when it was entered.
bool DutyCycleFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window()) {
        noteWindowLeft(event);
    } else if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool windowRegained = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        for (int i = 0; i < HourEntryCount; ++i)
            if (watched == m_entries[i] && (!windowRegained || m_windowLeft))
                TxtHourEntry_GotFocus(i);
        m_windowLeft = false;
    }
    return QGroupBox::eventFilter(watched, event);
}

void DutyCycleFrame::noteWindowLeft(QEvent* event) {
    if (event->type() == QEvent::Hide) {
        m_windowLeft = true;
    } else if (event->type() == QEvent::WindowDeactivate) {
        // By now the window that takes over is the active one (none for another application).
        const QWidget* next = QApplication::activeWindow();
        if (next && !isWindowOrDialogOf(next, window()))
            m_windowLeft = true;
    }
}

void DutyCycleFrame::TxtHourEntry_GotFocus(int index) {
    const QString text = DutyCycle::textOnFocus(m_entries[index]->text());
    if (text != m_entries[index]->text())
        m_entries[index]->setText(text);
    m_previousHourText = text;
}

bool DutyCycleFrame::TxtHourEntry_Validate(int index) {
    const DutyCycle::HourEntryVerdict verdict =
        DutyCycle::validateHourEntry(hourTexts(), index, m_previousHourText);
    if (verdict.entryText != m_entries[index]->text())
        m_entries[index]->setText(verdict.entryText);
    m_total->setText(verdict.totalText);
    if (verdict.bar)
        placeBar(index, *verdict.bar);
    if (verdict.totalMatches)
        colourTotal(*verdict.totalMatches);
    return verdict.accepted;
}
