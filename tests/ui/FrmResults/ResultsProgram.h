#pragma once

#include "common/ProgramFixture.h"
#include "core/SavingsResult.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>

// A helper that failed has already recorded why; the test ends there.
#define STOP_IF_FAILED()                                                                                     \
    do {                                                                                                     \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

class FrmDataInput;
class FrmResults;
class PictureBox;
class QLabel;
class QWidget;

// A whole program in a temporary folder, with the power-curve pictures drawn into its "art work"
// from its own database, driven as a user drives it: the data entry screen opened with the start
// screen's button, values typed into the named fields, the method chosen with the keyboard.
class ResultsProgram {
  public:
    // Curve row 5 (flow 50 %) holds 20 for the fan drive and 75 for the outlet damper (method 4).
    static inline const QString KilowattExampleCurves =
        QStringLiteral("UPDATE Flow_Data_Table SET \"Fan - Inverter\" = 20, \"Fan - Outlet Damper\" = 75 "
                       "WHERE rowid = 6;");

    // The curve table rebuilt in its order without the outlet damper's column (this SQLite has
    // no DROP COLUMN).
    static inline const QString WithoutOutletDamper = QStringLiteral(
        "CREATE TABLE Curves AS SELECT \"Fan - Hydraulic Coupling\", \"Fan - Blade Pitch\", "
        "\"Fan - Inlet Vane\", \"Pump - Cyclic Valve\", \"Pump - Throttling\", "
        "\"Pump - Recirculation Valve\", \"Fan - Inverter\", \"Pump - Inverter\" FROM Flow_Data_Table "
        "ORDER BY rowid; DROP TABLE Flow_Data_Table; ALTER TABLE Curves RENAME TO Flow_Data_Table;");

    explicit ResultsProgram(const QString& extraSql = KilowattExampleCurves);

    // Starts the program, draws the pictures and opens the data entry screen; false when one fails.
    bool open();
    // The same without pictures, for curve tables the picture tool refuses.
    bool openWithoutPictures();

    ProgramFixture& fixture() { return *m_fixture; }
    FrmDataInput& dataInput() const;
    FrmResults& results() const;

    template <typename Widget = QWidget> Widget* control(const QWidget& window, const QString& name) const {
        auto* found = window.findChild<Widget*>(name);
        if (!found)
            qFatal("%s has no control %s of that kind", qPrintable(window.objectName()), qPrintable(name));
        return found;
    }
    PictureBox* graphPicture() const;
    QString resultsText(const QString& labelName) const;
    // The eight value labels, in the order of SavingsTexts.
    QStringList shownFigures() const;

    // Clicks into a field of the data entry screen, selects its text and types over it.
    void typeInto(const QString& fieldName, const QString& text);
    // Moves to the method list with Tab from the load power field and steps to `index` with the keys.
    void chooseMethod(int index);
    // kW, rate "0,12", load 10, the method, 250 days, cost 2000, no rebate, 24 hours at flow 50 %.
    void enterKilowattExample(int method = 4);
    void click(const QWidget& window, const QString& buttonName);
    void calculate(); // "&Calculate Saving", clicked
    // Makes a shown window the active one, so that focus and keys reach it.
    bool activate(QWidget& window);

    QStringList takeWarnings();
    QString pictureFolder() const;

  private:
    bool openDataEntry();

    std::unique_ptr<ProgramFixture> m_fixture;
};

// Runs voltrix-powergraphs on a program folder; the tool's error output on failure, else empty.
QString drawPowerGraphs(const QString& programFolder, int* exitCode = nullptr);
