/*
 * Checks a lone FrmResults window, made fresh for each test without the rest of the program. It
 * checks the design's places given in twips, converted with Twips, and the fixed client area. It
 * also checks that grid lines pass clear of every figure and heading, and the colours, the Arial
 * font, and the room for the longest figures. Last, it checks how setGraphFor picks the picture
 * and sets the graph's texts from the method index, its name and the drive's name.
 */
#include "ui/FrmResults/FrmResults.h"
#include "ResultsControls.h"
#include "ResultsProgram.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmResults/WrappingButton.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/Appearance.h"
#include "ui/common/PictureBox.h"
#include "ui/common/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace ResultsControls;

class FrmResultsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FrmResults> results;

    // A control name that is misspelt or of another kind stops the run with qFatal, instead of
    // leaving a null pointer for the check to follow.
    template <typename Widget = QLabel> Widget* control(const QString& name) const {
        auto* found = results->findChild<Widget*>(name);
        if (!found)
            qFatal("no control %s of that kind", qPrintable(name));
        return found;
    }

  private slots:
    void init() { results = std::make_unique<FrmResults>(); }
    void cleanup() { results.reset(); }

    // The places of the design, in twips; inside a frame relative to the frame.
    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        // Each row is named after its control; the design's twips become pixels through
        // Twips::rect.
        const auto row = [](const char* name, const char* parent, double left, double top, double width,
                            double height) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                                << Twips::rect(left, top, width, height);
        };
        row("FraPowerGraph", "FrmResults", 120, 120, 9495, 5055);
        // These five stand inside the power-graph frame, so their places are relative to it.
        row("Shape1", "FraPowerGraph", 120, 360, 9255, 4575);
        row("ImgPowerGraph", "FraPowerGraph", 240, 600, 7095, 4335);
        row("ShpInvTrace", "FraPowerGraph", 7200, 960, 375, 375);
        row("ShpAltTrace", "FraPowerGraph", 7200, 2040, 375, 375);
        row("Image2", "FraPowerGraph", 7560, 3360, 1665, 1575);
        row("CmdContactTarvo", "FrmResults", 9840, 120, 1455, 1095);
        row("CmdPrint", "FrmResults", 9840, 1320, 1455, 1095);
        row("CmdDataEntry", "FrmResults", 9720, 2640, 1815, 1335);
        row("CmdReturn", "FrmResults", 9720, 4080, 1815, 1095);
        row("FraPaybackAnalysis", "FrmResults", 120, 5280, 11415, 3255);
        // The two saving figures' height is given as 24 times Twips::PerPixel, not as a design
        // figure in twips.
        row("LblDailySavingValue", "FraPaybackAnalysis", 3480, 2100, 4815, Twips::PerPixel * 24);
        row("LblYearlySavingValue", "FraPaybackAnalysis", 3480, 2580, 4815, Twips::PerPixel * 24);
    }
    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QWidget* widget = control<QWidget>(name);
        // The parent is checked first, because a place is only right relative to the right parent.
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), place);
    }

    void designedLeftAndTopOfTheRest_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        // Only the top-left of these is compared; their sizes are not.
        const std::pair<const char*, QPoint> places[] = {
            {"LblGraphTitle", {240, 480}},           {"LblInvTrace", {7605, 960}},
            {"LblAltTrace", {7605, 2040}},           {"LblDriveCol", {3360, 480}},
            {"LblAltMethodCol", {5760, 480}},        {"LblDailyCost", {360, 1200}},
            {"LblYearlyCost", {360, 1680}},          {"LblDailySaving", {360, 2160}},
            {"LblYearlySaving", {360, 2640}},        {"lblDriveDailycostValue", {3480, 1140}},
            {"lblAltDailycostValue", {5760, 1140}},  {"lblDriveYearlycostValue", {3480, 1620}},
            {"lblAltYearlycostValue", {5760, 1620}}, {"LblPaybackDays", {8640, 360}},
            {"LblPaybackDaysValue", {8640, 1080}},   {"LblPaybackYears", {8640, 1800}},
            {"LblPaybackYearsValue", {8640, 2520}}};
        for (const auto& [name, twips] : places)
            QTest::newRow(name) << QString::fromLatin1(name) << Twips::point(twips.x(), twips.y());
    }
    void designedLeftAndTopOfTheRest() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QCOMPARE(control<QWidget>(name)->pos(), topLeft);
    }

    void windowHasItsFixedClientArea() {
        QCOMPARE(results->windowTitle(), QStringLiteral("Analysis Results"));
        QCOMPARE(results->size(), Twips::size(11625, 8685));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(results->minimumSize(), results->maximumSize());
        // Every child must lie wholly inside its parent, with both measured in the parent's own
        // coordinates.
        for (QWidget* child : results->findChildren<QWidget*>())
            QVERIFY2(child->parentWidget()->rect().contains(child->geometry()),
                     qPrintable(child->objectName()));
    }

    // A grid line through a figure or a heading would strike its text out.
    void gridLinesPassBetweenTheCells() {
        QList<QWidget*> lines;
        // Line1 to Line10; a missing one stops the run through control.
        for (int n = 1; n <= 10; ++n)
            lines << control<QWidget>(QStringLiteral("Line%1").arg(n));
        // Every figure and heading is tested against each of the ten lines, and a failure names
        // both.
        for (const QString& name : MoneyLabels + PaybackLabels + GreyHeadings + RowHeadings)
            for (const QWidget* line : lines)
                QVERIFY2(!control(name)->geometry().intersects(line->geometry()),
                         qPrintable(name + u' ' + line->objectName()));
    }

    void figuresAndHeadingsHaveTheirColours() {
        for (const QString& name : MoneyLabels) {
            QCOMPARE(control(name)->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(control(name)->palette().color(QPalette::Window), QColor(Qt::white));
            // Without autoFillBackground the Window colour would not be painted behind the text.
            QVERIFY(control(name)->autoFillBackground());
        }
        for (const QString& name : PaybackLabels) {
            // The payback figures are red on light grey.
            QCOMPARE(control(name)->palette().color(QPalette::WindowText), QColor(Qt::red));
            QCOMPARE(control(name)->palette().color(QPalette::Window), LightGrey);
            QVERIFY(control(name)->autoFillBackground());
        }
        for (const QString& name : GreyHeadings) {
            QCOMPARE(control(name)->palette().color(QPalette::Window), LightGrey);
            QVERIFY(control(name)->autoFillBackground());
        }
        // The two trace keys on the graph, green for the drive and orange for the other method.
        QCOMPARE(control<QWidget>("ShpInvTrace")->palette().color(QPalette::Window), QColor(0, 192, 0));
        QCOMPARE(control<QWidget>("ShpAltTrace")->palette().color(QPalette::Window), QColor(255, 128, 0));
    }

    void textsAreArial() {
        // Only labels, buttons and group boxes are checked; other widgets may use any font.
        for (const QWidget* widget : results->findChildren<QWidget*>())
            if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
                qobject_cast<const QGroupBox*>(widget))
                QVERIFY2(widget->font().family() == QStringLiteral("Arial"),
                         qPrintable(widget->objectName()));
    }

    // The longest texts the figures can take before they read "ERR" fit their labels.
    void longestFiguresFit() {
        // The generic currency sign stands for any currency's symbol; 8 is used as the widest
        // digit, with six whole digits a day and seven a year.
        const QString daily = QStringLiteral("\u00A4 888,888.88");
        const QString yearly = QStringLiteral("\u00A4 8,888,888.88");
        for (const char* name : {"lblDriveDailycostValue", "lblAltDailycostValue"})
            QVERIFY2(labelHolds(control(name), daily), name);
        for (const char* name : {"lblDriveYearlycostValue", "lblAltYearlycostValue", "LblDailySavingValue",
                                 "LblYearlySavingValue"})
            QVERIFY2(labelHolds(control(name), yearly), name);
        // The payback figures must hold ten digits.
        for (const QString& name : PaybackLabels)
            QVERIFY2(labelHolds(control(name), QStringLiteral("8888888888")), qPrintable(name));
    }

    // Index 1..7 shows that method's picture; any other index keeps the picture. A picture that
    // cannot be read leaves the graph empty.
    void pictureFollowsTheMethodIndex() {
        QTemporaryDir root;
        // The folder name holds a blank, as the pictures lie in "art work".
        const QString programFolder = root.path() + QStringLiteral("/program folder");
        QVERIFY(QDir().mkpath(programFolder + QStringLiteral("/art work")));
        QImage blue(200, 120, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 255));
        // Only picture 3 exists, a plain blue 200 by 120 JPEG.
        QVERIFY(blue.save(programFolder + QStringLiteral("/art work/Power Graph 3.jpg")));
        auto* picture = control<PictureBox>("ImgPowerGraph");

        results->setGraphFor(3, QStringLiteral("Fan - Inlet Vane"), QStringLiteral("Tarvo Inverter"),
                             programFolder);
        QCOMPARE(picture->picturePath(), programFolder + QStringLiteral("/art work/Power Graph 3.jpg"));
        results->show();
        QVERIFY(QTest::qWaitForWindowExposed(results.get()));
        const QImage shown = picture->grab().toImage();
        const QColor middle = shown.pixelColor(shown.rect().center());
        // The middle pixel must be plainly blue, which allows for JPEG's small colour shifts, once
        // the window has been exposed.
        QVERIFY2(middle.blue() > 200 && middle.red() < 50 && middle.green() < 50, qPrintable(middle.name()));

        // Index 0 keeps the earlier picture, yet the title is still built as the drive's name, "
        // vrs " and the method's text, here five blanks.
        results->setGraphFor(0, QStringLiteral("     "), QStringLiteral("Tarvo Inverter"), programFolder);
        QCOMPARE(picture->picturePath(), programFolder + QStringLiteral("/art work/Power Graph 3.jpg"));
        QCOMPARE(control("LblGraphTitle")->text(), QStringLiteral("Tarvo Inverter vrs      "));
        results->setGraphFor(-1, QString(), QStringLiteral("Tarvo Inverter"), programFolder);
        // Index -1 also keeps the picture that is shown.
        QVERIFY(picture->hasPicture());

        results->setGraphFor(7, QStringLiteral("Pump - Recirculation Valve"),
                             QStringLiteral("Tarvo Inverter"), programFolder);
        // No Power Graph 7.jpg exists, so the graph is left empty, while the title and both trace
        // labels still take the new names.
        QVERIFY(!picture->hasPicture());
        QCOMPARE(control("LblGraphTitle")->text(),
                 QStringLiteral("Tarvo Inverter vrs Pump - Recirculation Valve"));
        QCOMPARE(control("LblInvTrace")->text(), QStringLiteral("Tarvo Inverter"));
        QCOMPARE(control("LblAltTrace")->text(), QStringLiteral("Pump - Recirculation Valve"));
    }
};

// Its own main, so the appearance is applied before the tests run.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Appearance::applyToApplication();
    FrmResultsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "FrmResultsTest.moc"
