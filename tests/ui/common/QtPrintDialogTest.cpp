#include "ui/common/QtUserDialogs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Answers the printer dialog once it is up.
void whenTheDialogShows(const std::function<void(QPrintDialog*)>& answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(10);
}

} // namespace

// The printer dialog of the seam as the program shows it: started from the values it is given,
// without selection or page choices, with a PDF file on offer, and its answer as a value.
class QtPrintDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

  private slots:
    void returnsTheChoiceStartedFrom() {
        const QString file = m_folder.filePath(QStringLiteral("report.pdf"));
        PrintDialogStart start;
        start.outputFileName = file;
        start.paperSize = QPageSize(QPageSize::Letter);
        QPrintDialog::PrintDialogOptions options;
        whenTheDialogShows([&options](QPrintDialog* dialog) {
            options = dialog->options();
            dialog->accept();
        });
        QtUserDialogs dialogs;
        const std::optional<PrintDialogChoice> choice = dialogs.printDialog(nullptr, start);

        QVERIFY(options.testFlag(QAbstractPrintDialog::PrintToFile));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
        QVERIFY(choice);
        QCOMPARE(choice->outputFileName, file);
        QVERIFY(choice->paperSize.isEquivalentTo(QPageSize(QPageSize::Letter)));
        QCOMPARE(choice->copies, 1);
    }

    void cancelGivesNoChoice() {
        whenTheDialogShows([](QPrintDialog* dialog) { dialog->reject(); });
        QtUserDialogs dialogs;
        PrintDialogStart start;
        start.outputFileName = m_folder.filePath(QStringLiteral("cancelled.pdf"));
        start.paperSize = QPageSize(QPageSize::A4);
        QVERIFY(!dialogs.printDialog(nullptr, start));
    }
};

QTEST_MAIN(QtPrintDialogTest)
#include "QtPrintDialogTest.moc"
