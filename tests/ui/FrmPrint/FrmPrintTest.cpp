#include "ui/FrmPrint/FrmPrint.h"

#include "report/ReportLayout.h"
#include "ui/common/Twips.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

ReportContent reportWithHours(int step, const QString& hours) {
    ReportDataEntrySource entry;
    entry.hourEntries[step] = hours;
    return *ReportContent::compose({QStringLiteral("Fan and Pump Voltrix")}, entry, {});
}

// A point of the page, given in twips of the duty-cycle frame, in the window's pixels.
QPoint inChart(double x, double y) {
    return Twips::point(ReportLayout::FraApplicationDuty.box.left + x,
                        ReportLayout::FraApplicationDuty.box.top + y);
}

} // namespace

// The report page window: the page's size, the last report drawn on it, and its end.
class FrmPrintTest : public QObject {
    Q_OBJECT

  private slots:
    void isThePrintedPage() {
        FrmPrint page;
        QCOMPARE(page.size(), Twips::size(ReportLayout::PageWidth, ReportLayout::PrintedHeight));
        QVERIFY(page.isHidden());
    }

    // What the window shows (and the snapshot tool pictures) is the report it holds: a bar of
    // 24 hours reaches the top grid line in its column, a column without hours stays white.
    void drawsTheReportItHolds() {
        FrmPrint page;
        page.showReport(reportWithHours(5, QStringLiteral("24")));
        QCOMPARE(page.report().dutyBars[5].height, 1935.0f);
        const QImage picture = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double barMiddle = ReportLayout::BarOffset + ReportLayout::BarWidth / 2;
        const QColor orange(255, 128, 0);
        const QPoint fullBar =
            inChart(ReportLayout::ColumnLeft + 5 * ReportLayout::ColumnPitch + barMiddle, 900);
        const QPoint emptyColumn = inChart(ReportLayout::ColumnLeft + barMiddle, 900);
        QCOMPARE(picture.pixelColor(fullBar), orange);
        QCOMPARE(picture.pixelColor(emptyColumn), QColor(Qt::white));

        page.showReport(reportWithHours(0, QStringLiteral("24")));
        const QImage redrawn = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(redrawn.pixelColor(fullBar), QColor(Qt::white));
        QCOMPARE(redrawn.pixelColor(emptyColumn), orange);
    }

    // It is closed only by the shutdown, which it asks for like every main window.
    void closingAsksForTheEnd() {
        FrmPrint page;
        QSignalSpy exit(&page, &FrmPrint::exitWanted);
        QVERIFY(page.close());
        QCOMPARE(exit.size(), 1);
    }
};

QTEST_MAIN(FrmPrintTest)
#include "FrmPrintTest.moc"
