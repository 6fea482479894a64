#pragma once

#include <QString>

#include <memory>

class QPrinter;
class UserDialogs;
struct Windows;

// "&Print Report" on the results screen: fills the report page, lets the user choose a printer
// (or a PDF file) and its page settings, applies the choice to the program's printer and prints
// the page as one page. The printer is one for the whole run, so a later print starts from the
// printer, paper size and paper source chosen before; the first starts from the system's
// default printer.
class ReportPrinting {
  public:
    static inline const QString FailurePrefix = QStringLiteral("The report could not be printed: ");

    ReportPrinting(const Windows& windows, UserDialogs& dialogs);
    ~ReportPrinting();
    ReportPrinting(const ReportPrinting&) = delete;
    ReportPrinting& operator=(const ReportPrinting&) = delete;

    // Cancel in the dialog prints nothing and says nothing; any other failure is told in one
    // warning. The results screen shows the busy pointer while the page is printed.
    void print();

    // The program's printer; null before the first print.
    const QPrinter* printer() const { return m_printer.get(); }

  private:
    QPrinter& currentPrinter();
    QString printPage(QPrinter& printer);
    void reportFailure(const QString& reason);

    const Windows& m_windows;
    UserDialogs& m_dialogs;
    std::unique_ptr<QPrinter> m_printer;
};
