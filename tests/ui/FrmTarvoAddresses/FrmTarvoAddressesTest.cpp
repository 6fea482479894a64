/*
 * Tests the contact directory window against address tables rebuilt from the rows below for each
 * test. A damaged table must stop the program's start with one warning. The first opening must
 * select the default country and show its office. The list must keep every stored row. The web
 * address link must react to the pointer, open only http addresses, and Close must return to
 * whichever screen opened the directory last. Each test makes a new ProgramFixture through
 * start(), and cleanup() destroys it.
 */
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "common/LinkLook.h"
#include "common/ProgramFixture.h"
#include "common/TextFit.h"
#include "ui/FrmResults/FrmResults.h"
#include "ui/FrmTitle/FrmTitle.h"
#include "ui/common/LinkLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// One office as a row of the nine columns, in their order.
using Row = QStringList;

// The nine columns follow the table's order: country, company, three address lines, phone, fax,
// e-mail and web address. Austria's empty second address line tests an empty middle line.
const Row Austria{"Austria",          "Tarvo Antriebstechnik", "Gasse 5", "", "4099 Linz", "+43 1", "+43 2",
                  "at@tarvo.example", "www.tarvo.example/at"};
const Row Germany{"Germany", "Tarvo GmbH", "Am Park 7",        "90499 Nürnberg",   "Bayern",
                  "+49 1",   "+49 2",      "de@tarvo.example", "www.tarvo.example"};
// A second row with the same country, so that the tests can tell the country's first row from
// later ones.
const Row SecondGermany{"Germany", "Second Germany row",  "x", "y", "z", "1", "2",
                        "3",       "second.tarvo.example"};
// Differs from Germany only in letter case, so that the default choice and the lookup can be
// checked for an exact match.
const Row SmallGermany{"germany", "Small-letter Germany", "a", "b", "c", "4", "5",
                       "6",       "small.tarvo.example"};
// Two empty address lines and an empty web address.
const Row OneLine{"Iceland", "Tarvo Iceland", "Only line", "", "", "+354 1", "", "is@tarvo.example", ""};
// A web address with a scheme other than http, which a click must not open.
const Row OtherScheme{"Ruritania", "Tarvo R", "1", "2", "3", "7", "8", "9", "javascript:alert(1)"};

// Seven labels for nine columns, because the three address lines share LblAddress.
const QStringList ValueLabels{"LblCountry", "LblCompanyName", "LblAddress", "LblTelephone",
                              "LblFax",     "LblEMail",       "LblWebsite"};

// Makes an SQL string literal by doubling each single quote: O'Neil becomes 'O''Neil'. The copy
// keeps the caller's text unchanged, since replace works in place.
QString quoted(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The delivered table replaced by these rows, in this order.
QString addressTable(const QList<Row>& rows) {
    // The delete runs first, so that afterwards the table holds only the given rows, inserted in
    // list order.
    QString sql = QStringLiteral("DELETE FROM Tarvo_Addresses_Table;");
    for (const Row& row : rows) {
        QStringList values;
        for (const QString& field : row)
            values << quoted(field);
        // No column names are given, so the values fill the columns in the table's own order. For
        // example, a row of "a" and "b" gives INSERT INTO Tarvo_Addresses_Table VALUES ('a','b');.
        sql += QStringLiteral("INSERT INTO Tarvo_Addresses_Table VALUES (%1);").arg(values.join(u','));
    }
    return sql;
}

// What the seven labels show for a row.
QStringList shownFor(const Row& row) {
    // The three address lines are joined with newlines, empty ones kept: OneLine gives "Only
    // line\n\n".
    return {row[0], row[1], row[2] + u'\n' + row[3] + u'\n' + row[4], row[5], row[6], row[7], row[8]};
}

// Seven empty strings, one for each value label.
const QStringList NothingShown(7);

} // namespace

Q_DECLARE_METATYPE(Row)

class FrmTarvoAddressesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> fixture;

    FrmTitle* title() const { return fixture->windows().title.get(); }
    FrmResults* results() const { return fixture->windows().results.get(); }
    FrmTarvoAddresses* directory() const { return fixture->windows().addresses.get(); }
    QComboBox* countries() const { return directory()->findChild<QComboBox*>("CboCountries"); }
    LinkLabel* link() const { return directory()->findChild<LinkLabel*>("LblWebsite"); }

    // The texts of the value labels, in ValueLabels order, so that they compare directly with
    // shownFor.
    QStringList shown() const {
        QStringList texts;
        for (const QString& name : ValueLabels)
            texts << directory()->findChild<QLabel*>(name)->text();
        return texts;
    }
    QStringList entries() const {
        QStringList texts;
        for (int i = 0; i < countries()->count(); ++i)
            texts << countries()->itemText(i);
        return texts;
    }

    // Keys go where the focus is, as a user's do.
    static QWidget* focusIn(QWidget* window) {
        // The focused control is used only when it belongs to the given window; otherwise the keys
        // go to the window itself.
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == window ? focus : window;
    }

    static bool activate(QWidget* window) {
        window->show();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window);
    }

    // The extra SQL is applied when the fixture is made, and the start screen must then become
    // active.
    bool start(const QString& extraSql) {
        fixture = std::make_unique<ProgramFixture>(extraSql);
        return fixture->start() && activate(title());
    }

    // The start screen's globe, clicked; the directory then takes the focus.
    void openFromStartScreen() {
        // The click must hide the start screen. The directory is then made active so that the
        // keyboard reaches its list.
        QTest::mouseClick(title()->findChild<QWidget*>("ImgGlobe"), Qt::LeftButton);
        QVERIFY(!title()->isVisible());
        QVERIFY(activate(directory()));
    }

    // An entry of the list, chosen with the keyboard as a user would.
    void choose(int entry) {
        // Home resets the list to its first entry, so entry 3 is Home followed by three Down
        // presses; the comparison confirms the keys landed there.
        countries()->setFocus();
        QTest::keyClick(countries(), Qt::Key_Home);
        for (int i = 0; i < entry; ++i)
            QTest::keyClick(countries(), Qt::Key_Down);
        QCOMPARE(countries()->currentIndex(), entry);
    }

    bool looksHot() const { return LinkLook::isHot(link()); }
    bool looksPlain() const { return LinkLook::isPlain(link()); }
    void moveOverLink() { QTest::mouseMove(directory(), link()->geometry().center()); }
    // A point 20 pixels above the link's top-left corner, in the directory's coordinates.
    void moveAway() { QTest::mouseMove(directory(), link()->geometry().topLeft() - QPoint(0, 20)); }

  private slots:
    // Destroying the fixture between tests closes its windows, so that each test starts from
    // nothing.
    void cleanup() { fixture.reset(); }

    // Without its table, or with a column missing, the program does not start, and says why.
    void damagedTableStopsTheStart_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("named");
        QTest::newRow("no table") << "DROP TABLE Tarvo_Addresses_Table;"
                                  << "\"Tarvo_Addresses_Table\"";
        // Rebuilds the table with every column except Web Address, which the start must then
        // refuse and name.
        QTest::newRow("no web address")
            << "CREATE TABLE Offices AS SELECT \"Country\", \"Company Name\", \"Address 1\", \"Address 2\", "
               "\"Address 3\", \"Phone\", \"Fax\", \"E-Mail\" FROM Tarvo_Addresses_Table; "
               "DROP TABLE Tarvo_Addresses_Table; ALTER TABLE Offices RENAME TO Tarvo_Addresses_Table;"
            << "\"Web Address\"";
    }
    // Exactly one warning is expected, and it must begin with the start failure text and name the
    // missing table or column. No top-level window may be left visible.
    void damagedTableStopsTheStart() {
        QFETCH(QString, sql);
        QFETCH(QString, named);
        fixture = std::make_unique<ProgramFixture>(sql);
        QVERIFY(!fixture->start());
        QCOMPARE(fixture->dialogs().warnings.size(), 1);
        const QString text = fixture->dialogs().warnings.first().text;
        QVERIFY2(text.startsWith(QStringLiteral("Voltrix cannot start.")) && text.contains(named),
                 qPrintable(text));
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }

    // The first activation shows Germany's first row where there is one, the first entry
    // otherwise, and nothing for an empty table; the list holds every row as stored.
    void firstOpeningShowsTheDefaultCountry_data() {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("expected");
        const QList<Row> mixed{Austria, Germany, SecondGermany, SmallGermany};
        // Germany stands at index 1 and again at index 2; the default is its first row, and the
        // small-letter row does not count.
        QTest::newRow("Germany not first") << mixed << 1 << shownFor(Germany);
        QTest::newRow("no Germany, a small-letter one")
            << QList<Row>{Austria, SmallGermany} << 0 << shownFor(Austria);
        QTest::newRow("Germany only") << QList<Row>{Germany} << 0 << shownFor(Germany);
        // An empty table leaves the list with no selection, -1, and all labels empty.
        QTest::newRow("empty table") << QList<Row>{} << -1 << NothingShown;
    }
    void firstOpeningShowsTheDefaultCountry() {
        QFETCH(QList<Row>, rows);
        QFETCH(int, selected);
        QFETCH(QStringList, expected);
        QVERIFY(start(addressTable(rows)));
        QStringList countriesStored;
        for (const Row& row : rows)
            countriesStored << row[0];
        // The list holds every row's country in stored order, duplicates included.
        QCOMPARE(entries(), countriesStored);
        QCOMPARE(countries()->currentIndex(), -1);
        QCOMPARE(shown(), NothingShown); // nothing until the window is first active

        openFromStartScreen();
        QCOMPARE(countries()->currentIndex(), selected);
        QCOMPARE(shown(), expected);
    }

    // As delivered: Germany's office, whatever the table's order.
    void deliveredTableOpensOnGermany() {
        QVERIFY(start(QString()));
        QVERIFY(countries()->count() > 1);
        // Germany must not be first in the delivered table, so that a default of simply the first
        // entry would fail here.
        QVERIFY(countries()->itemText(0) != QStringLiteral("Germany"));
        openFromStartScreen();
        QCOMPARE(countries()->currentText(), QStringLiteral("Germany"));
        QCOMPARE(shown()[1], QStringLiteral("Tarvo Drive Systems GmbH"));
    }

    // An entry shows the first row of its exact country; empty address lines stay lines.
    void eachEntryShowsItsCountrysFirstRow_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("expected");
        // Entry 2 is SecondGermany's row, yet it shows Germany's first row, because the lookup
        // goes by country name.
        QTest::newRow("second Germany entry") << 2 << shownFor(Germany);
        QTest::newRow("small-letter germany") << 3 << shownFor(SmallGermany);
        QTest::newRow("empty middle line") << 0 << shownFor(Austria);
        QTest::newRow("two empty lines") << 4 << shownFor(OneLine);
    }
    void eachEntryShowsItsCountrysFirstRow() {
        QFETCH(int, entry);
        QFETCH(QStringList, expected);
        QVERIFY(start(addressTable({Austria, Germany, SecondGermany, SmallGermany, OneLine})));
        openFromStartScreen();
        choose(entry);
        QCOMPARE(shown(), expected);
        // Entry 4 is OneLine, whose two empty address lines must remain as two trailing newlines.
        if (entry == 4)
            QCOMPARE(shown()[2], QStringLiteral("Only line\n\n"));
    }

    // Hidden and opened again, from either screen, the directory keeps the user's choice.
    void choiceStaysForTheNextOpening() {
        QVERIFY(start(addressTable({Austria, Germany, OneLine})));
        openFromStartScreen();
        choose(2);
        // Closing after the first opening returns to the start screen, which is then hidden so
        // that the next opening comes from the results screen.
        QTest::mouseClick(directory()->findChild<QPushButton*>("CmdClose"), Qt::LeftButton);
        QVERIFY(title()->isVisible());
        title()->hide();
        QVERIFY(activate(results()));
        QTest::mouseClick(results()->findChild<QPushButton*>("CmdContactTarvo"), Qt::LeftButton);
        QVERIFY(activate(directory()));
        QCOMPARE(countries()->currentIndex(), 2);
        QCOMPARE(shown(), shownFor(OneLine));
    }

    // Under the pointer the address is underlined and blue with a pointing hand, an empty one
    // too; away from it, plain and black.
    void linkIsHotOnlyUnderThePointer_data() {
        QTest::addColumn<int>("entry");
        QTest::newRow("an address") << 0;
        // Entry 1 is OneLine, whose web address is empty.
        QTest::newRow("no address") << 1;
    }
    void linkIsHotOnlyUnderThePointer() {
        QFETCH(int, entry);
        QVERIFY(start(addressTable({Germany, OneLine})));
        openFromStartScreen();
        choose(entry);
        QVERIFY(looksPlain());
        // The pointing hand shows even before the pointer is over the link.
        QCOMPARE(link()->cursor().shape(), Qt::PointingHandCursor);
        moveOverLink();
        // The look changes on events from the moved pointer, so QTRY waits for it.
        QTRY_VERIFY(looksHot());
        moveAway();
        QTRY_VERIFY(looksPlain());
        moveOverLink();
        QTRY_VERIFY(looksHot());
    }

    // A click opens "http://" and the address shown, through the desktop, and nothing else.
    void clickOpensTheShownAddress_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("Germany") << 0 << QStringList{"http://www.tarvo.example"};
        QTest::newRow("with a path") << 1 << QStringList{"http://www.tarvo.example/at"};
        QTest::newRow("empty address") << 2 << QStringList{};
        // Rows are Germany, Austria, OneLine and OtherScheme; the last two open nothing.
        QTest::newRow("another scheme") << 3 << QStringList{};
    }
    void clickOpensTheShownAddress() {
        QFETCH(int, entry);
        QFETCH(QStringList, opened);
        QVERIFY(start(addressTable({Germany, Austria, OneLine, OtherScheme})));
        openFromStartScreen();
        choose(entry);
        moveOverLink();
        QTest::mouseClick(link(), Qt::LeftButton);
        // The fixture records the URLs sent to the desktop, so the list shows exactly what was
        // opened.
        QCOMPARE(fixture->dialogs().openedUrls, opened);
        QVERIFY(fixture->dialogs().warnings.isEmpty());
    }

    // Close goes back to the screen of the most recent opening, by mouse or keyboard alike.
    void closeReturnsToTheMostRecentOpener_data() {
        QTest::addColumn<QStringList>("openings"); // "start" or "results", then "mouse" or "keys"
        QTest::newRow("start screen, mouse") << QStringList{"start mouse"};
        QTest::newRow("start screen, keys") << QStringList{"start keys"};
        QTest::newRow("results screen, mouse") << QStringList{"results mouse"};
        QTest::newRow("results screen, keys") << QStringList{"results keys"};
        QTest::newRow("results, then start") << QStringList{"results keys", "start mouse"};
        QTest::newRow("start, then results") << QStringList{"start keys", "results mouse"};
    }
    void closeReturnsToTheMostRecentOpener() {
        QFETCH(QStringList, openings);
        QVERIFY(start(addressTable({Austria, Germany})));
        // Each opening starts with every screen hidden except the one that opens the directory.
        title()->hide();
        for (const QString& opening : openings) {
            const bool fromStart = opening.startsWith(u"start");
            const bool byKeys = opening.endsWith(u"keys");
            // The cast gives both branches of the conditional the same pointer type.
            QWidget* opener = fromStart ? static_cast<QWidget*>(title()) : results();
            QVERIFY(activate(opener));
            if (byKeys)
                QTest::keyClick(focusIn(opener), Qt::Key_C, Qt::AltModifier);
            else if (fromStart)
                QTest::mouseClick(title()->findChild<QWidget*>("LblcontactTarvo"), Qt::LeftButton);
            else
                QTest::mouseClick(results()->findChild<QPushButton*>("CmdContactTarvo"), Qt::LeftButton);
            // A button pressed by its key shows the press a moment before it acts.
            QTRY_VERIFY(directory()->isVisible());
            QVERIFY(!opener->isVisible());
            QVERIFY(activate(directory()));
            QCOMPARE(shown(), shownFor(Germany));

            if (byKeys)
                QTest::keyClick(focusIn(directory()), Qt::Key_C, Qt::AltModifier);
            else
                QTest::mouseClick(directory()->findChild<QPushButton*>("CmdClose"), Qt::LeftButton);
            QTRY_VERIFY(!directory()->isVisible());
            QVERIFY(opener->isVisible());
            // The screen that did not open the directory stays hidden.
            QCOMPARE(fromStart ? results()->isVisible() : title()->isVisible(), false);
            // The opener is hidden again, so that the next opening in the list starts from the
            // same state.
            opener->hide();
        }
    }

    // Every delivered office fits its labels, and the close button's caption fits in every
    // language.
    void deliveredTextsFit() {
        QVERIFY(start(QString()));
        openFromStartScreen();
        for (int entry = 0; entry < countries()->count(); ++entry) {
            choose(entry);
            // The combo box's text must leave 24 pixels for the drop-down arrow.
            QVERIFY2(QFontMetrics(countries()->font()).horizontalAdvance(countries()->currentText()) <
                         countries()->width() - 24, // the arrow's room
                     qPrintable(countries()->currentText()));
            for (const QString& name : ValueLabels) {
                const QLabel* label = directory()->findChild<QLabel*>(name);
                QVERIFY2(TextFit::labelHolds(label, label->text()),
                         qPrintable(TextFit::describe(label, label->text())));
            }
        }
        auto* close = directory()->findChild<QPushButton*>("CmdClose");
        QComboBox* languages = title()->languageList();
        for (int language = 0; language < languages->count(); ++language) {
            // setCurrentIndex alone does not emit activated, so it is emitted explicitly to change
            // the language as a user's choice would.
            languages->setCurrentIndex(language);
            emit languages->activated(language);
            // The button's caption must fit inside its rectangle less 6 pixels left and right and
            // 4 pixels top and bottom. TextShowMnemonic measures the ampersand as an underline
            // rather than as a character.
            QVERIFY2(TextFit::fits(close->font(), close->rect().adjusted(6, 4, -6, -4),
                                   Qt::AlignCenter | Qt::TextShowMnemonic, close->text()),
                     qPrintable(TextFit::describe(close, close->text())));
        }
    }
};

QTEST_MAIN(FrmTarvoAddressesTest)
#include "FrmTarvoAddressesTest.moc"
