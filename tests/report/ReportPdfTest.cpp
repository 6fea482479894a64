/*
 * Writes sample reports with ReportPdf::write into a temporary folder and reads every PDF back
 * through PdfTools, checking its text, page count, fonts, file size, paper, where each word lands,
 * bar colours and how writing fails. The helpers turn a layout box in twips, relative to the page
 * or to a frame, into points on A4 via ReportPlacement::transform at 72 dots per inch, the unit
 * pdftotext reports. One test records the page with ReportPainter and replays it onto a
 * QPdfWriter, and expects the same text and nearly the same pixels as the direct write.
 */
#include "report/ReportPdf.h"
#include "report/PdfTools.h"
#include "report/ReportContent.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "report/ReportPlacement.h"
#include "report/ReportSamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <span>

namespace {

using ReportLayout::Frame;
using ReportLayout::Label;

const QPageSize A4(QPageSize::A4);

// The page recorded and replayed as the printer path does it, onto a PDF writer.
void writeReplayed(const QPicture& page, const QString& path) {
    // The painter is declared after the writer, so it is destroyed first and painting ends before
    // the writer finishes the file. The transform maps the page into the writer's paintable area
    // in device units at the writer's own resolution.
    QPdfWriter writer(path);
    writer.setPageLayout(ReportPdf::pageLayout(A4));
    QPainter painter(&writer);
    ReportPainter::replay(
        painter, page,
        ReportPlacement::transform(QRectF(0, 0, writer.width(), writer.height()), writer.resolution()));
}

// Where a control lands on A4, in points from the paper's top-left corner.
QRectF onPaper(const ReportLayout::Box& box, const Frame* frame = nullptr) {
    // paintRect gives the printable area in points from the paper's corner, and at 72 dots per
    // inch the transform also yields points, so 11310 twips come out as 565.5 points. A box inside
    // a frame is relative to that frame, so it is shifted by the frame's top-left first.
    const QRectF printable = ReportPdf::pageLayout(A4).paintRect(QPageLayout::Point);
    const QTransform toPaper = ReportPlacement::transform(printable, 72);
    QRectF twips(box.left, box.top, box.width, box.height);
    if (frame)
        twips.translate(frame->box.left, frame->box.top);
    return toPaper.mapRect(twips);
}

// Label names are C strings, hence qstrcmp; a missing name ends the whole run.
const Label& labelNamed(std::span<const Label> labels, const char* name) {
    const auto found = std::find_if(labels.begin(), labels.end(),
                                    [&](const Label& label) { return qstrcmp(label.name, name) == 0; });
    if (found == labels.end())
        qFatal("no control %s", name);
    return *found;
}

// Share of pixels that differ clearly between two renderings of the same size.
double differingShare(const QImage& first, const QImage& second) {
    // A pixel counts only when its red, green and blue differences add up to more than 96, so
    // small colour differences are ignored. Only first's size is walked, so the caller checks that
    // the sizes match.
    qsizetype differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QColor a = first.pixelColor(x, y);
            const QColor b = second.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) >
                96)
                ++differing;
        }
    return double(differing) / (double(first.width()) * first.height());
}

} // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_folder;

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // A failed write aborts the run with write's own error text; the path is returned for
    // PdfTools.
    QString written(const ReportContent& report, const QString& name, const QPageSize& paper = A4) {
        QString error;
        if (!ReportPdf::write(report, path(name), paper, &error))
            qFatal("%s", qPrintable(error));
        return path(name);
    }

  private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        // Set VOLTRIX_REPORT_PREVIEW_DIR to keep the pages for a look.
        const QString preview = qEnvironmentVariable("VOLTRIX_REPORT_PREVIEW_DIR");
        // With a preview folder set, a PDF and a 110 dpi PNG are written for English and for the
        // base name of each .sql file in the translations folder under VOLTRIX_SOURCE_DIR; when
        // that folder cannot be listed, only English is written.
        if (!preview.isEmpty()) {
            QStringList languages{QStringLiteral("English")};
            const QDir translations(qEnvironmentVariable("VOLTRIX_SOURCE_DIR") +
                                    QStringLiteral("/resources/database/translations"));
            for (const QString& file : translations.entryList({QStringLiteral("*.sql")}))
                languages << QFileInfo(file).baseName();
            for (const QString& language : std::as_const(languages)) {
                const QString pdf = QDir(preview).filePath(QStringLiteral("report_%1.pdf").arg(language));
                QVERIFY(ReportPdf::write(ReportSamples::report(language), pdf, A4));
                QVERIFY(PdfTools::image(pdf, 110).save(
                    QDir(preview).filePath(QStringLiteral("report_%1.png").arg(language))));
            }
        }
    }

    void everyTextIsReadBack_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("otherLanguage");
        QTest::newRow("English") << "English"
                                 << "Deutsch";
        QTest::newRow("Deutsch") << "Deutsch"
                                 << "English";
    }
    void everyTextIsReadBack() {
        QFETCH(QString, language);
        QFETCH(QString, otherLanguage);
        const ReportContent report = ReportSamples::report(language);
        const QString text = PdfTools::text(written(report, language + QStringLiteral(".pdf")));
        // Texts are simplified before the search because PdfTools::text turns each run of white
        // space into one blank.
        for (const QString& shown : ReportSamples::printedTexts(report) + ReportSamples::fixedTexts())
            QVERIFY2(text.contains(shown.simplified()), qPrintable(shown + QStringLiteral(" is missing")));

        // Only the copied captions change with the language.
        const ReportContent other = ReportSamples::report(otherLanguage);
        // These checks rely on the two sample languages having different payback and duty-cycle
        // captions.
        QVERIFY(!text.contains(other.paybackCaption));
        QVERIFY(!text.contains(other.dutyCycleCaption));
    }

    void onePageOfTextWithEmbeddedFonts() {
        const QString pdf =
            written(ReportSamples::report(QStringLiteral("Deutsch")), QStringLiteral("fonts.pdf"));
        QCOMPARE(PdfTools::info(pdf).value(QStringLiteral("Pages")), QStringLiteral("1"));
        const QList<PdfTools::FontEntry> fonts = PdfTools::fonts(pdf);
        QVERIFY(!fonts.isEmpty());
        for (const PdfTools::FontEntry& font : fonts)
            QVERIFY2(font.embedded, qPrintable(font.name + QStringLiteral(" is not embedded")));
        QVERIFY(QFileInfo(pdf).size() < 1024 * 1024);

        // No picture at all: the page is text and vector drawing.
        QProcess images;
        // pdfimages -list prints a heading and a rule, then one line per image, so any embedded
        // picture would add a line.
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY(images.waitForFinished());
        QCOMPARE(images.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2); // the two heading lines only
    }

    void paperFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("paper");
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << "(letter)";
        QTest::newRow("Canada") << QLocale(QLocale::French, QLocale::Canada) << "(letter)";
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << "(A4)";
        QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "(A4)";
    }
    void paperFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, paper);
        const QString pdf = written(ReportSamples::report(QStringLiteral("English")),
                                    QStringLiteral("paper.pdf"), ReportPdf::paperFor(locale));
        // pdfinfo ends the Page size value with the paper's name in brackets, such as "612 x 792
        // pts (letter)", and only that ending is compared.
        const QString size = PdfTools::info(pdf).value(QStringLiteral("Page size"));
        QVERIFY2(size.endsWith(paper), qPrintable(size));
    }

    // The texts stand in their controls' boxes, on the page centred on the paper.
    void textsStandInTheirBoxes() {
        const ReportContent report = ReportSamples::report(QStringLiteral("English"));
        const QList<PdfTools::Word> words = PdfTools::words(written(report, QStringLiteral("boxes.pdf")));
        // Each blank-separated part must equal one reported word whose box lies inside the
        // control's box grown by half a point on every side; an empty text passes, as it has no
        // parts.
        const auto standsIn = [&](const QString& text, const QRectF& box) {
            for (const QString& part : text.split(u' ', Qt::SkipEmptyParts)) {
                const bool found = std::any_of(words.begin(), words.end(), [&](const PdfTools::Word& word) {
                    return word.text == part && box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box);
                });
                if (!found)
                    return false;
            }
            return true;
        };
        using namespace ReportLayout;
        QVERIFY(standsIn(report.title, onPaper(LblTitle.box)));
        QVERIFY(standsIn(QString::fromLatin1(MakerWebAddress), onPaper(Lblwebaddress.box)));
        QVERIFY(standsIn(QStringLiteral("$ 0.12"),
                         onPaper(labelNamed(ProjectLabels, "TxtEnergyRate").box, &FraDatainput)));
        QVERIFY(standsIn(QStringLiteral("100 Hp"),
                         onPaper(labelNamed(ProjectLabels, "TxtLoadPower").box, &FraDatainput)));
        QVERIFY(standsIn(report.flowControl,
                         onPaper(labelNamed(ProjectLabels, "TxtFlowControl").box, &FraDatainput)));
        QVERIFY(standsIn(report.hoursCaption,
                         onPaper(labelNamed(ChartLabels, "LblHours").box, &FraApplicationDuty)));
        QVERIFY(standsIn(QStringLiteral("100%"), onPaper(flowMark(10).box, &FraApplicationDuty)));
        QVERIFY(standsIn(QStringLiteral("1.5"), onPaper(hourEntry(9), &FraApplicationDuty)));
        QVERIFY(standsIn(report.altMethodColumnCaption,
                         onPaper(labelNamed(PaybackLabels, "LblAltMethodCol").box, &FraPaybackAnalysis)));
        QVERIFY(standsIn(report.altYearlyCost, onPaper(labelNamed(PaybackLabels, "lblAltYearlycostValue").box,
                                                       &FraPaybackAnalysis)));
        QVERIFY(standsIn(report.paybackDays,
                         onPaper(labelNamed(PaybackLabels, "LblPaybackDaysValue").box, &FraPaybackAnalysis)));
        QVERIFY(!standsIn(report.paybackDays, onPaper(labelNamed(PaybackLabels, "LblPaybackYearsValue").box,
                                                      &FraPaybackAnalysis)));

        // Nothing falls outside the page.
        const QRectF page = onPaper({0, 0, PageWidth, PrintedHeight});
        // The whole page is PageWidth by PrintedHeight twips, placed like any other box; a word
        // outside it is named in the failure.
        for (const PdfTools::Word& word : words)
            QVERIFY2(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box), qPrintable(word.text));
    }

    // Bars in the method's orange on white paper.
    void barsStandOnTheBaseLine() {
        // At 72 dpi one pixel is one point, so the points from onPaper index the image directly
        // and 20 twips make one pixel.
        const QImage page = PdfTools::image(
            written(ReportSamples::report(QStringLiteral("English")), QStringLiteral("bars.pdf")), 72);
        using namespace ReportLayout;
        const auto pixel = [&](double x, double y) {
            const QPointF point = onPaper({x, y, 0, 0}, &FraApplicationDuty).topLeft();
            return page.pixelColor(point.toPoint());
        };
        const double barCentre = ColumnLeft + 5 * ColumnPitch + BarOffset + BarWidth / 2; // flow 50%: 6 hours
        // Six hours make a bar 6 × 80.625 = 483.75 twips high; probing 60 twips, three pixels,
        // inside and above its top checks the height away from rounding at the edge. 100 twips
        // above the base line lies above the 30-twip bar that an empty column gets, so there the
        // page stays white.
        QCOMPARE(pixel(barCentre, ReportBarBottom - 100), QColor(255, 128, 0));
        QCOMPARE(pixel(barCentre, ReportBarBottom - 6 * 80.625 + 60), QColor(255, 128, 0));
        QCOMPARE(pixel(barCentre, ReportBarBottom - 6 * 80.625 - 60), QColor(Qt::white));
        QCOMPARE(pixel(barCentre - ColumnPitch * 5, ReportBarBottom - 100), QColor(Qt::white)); // no hours
    }

    void sameReportTwiceGivesSameText() {
        const ReportContent report = ReportSamples::report(QStringLiteral("English"));
        QCOMPARE(PdfTools::text(written(report, QStringLiteral("first.pdf"))),
                 PdfTools::text(written(report, QStringLiteral("second.pdf"))));
    }

    void existingFileIsReplacedWhole() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        QVERIFY(ReportPdf::write(ReportSamples::report(QStringLiteral("English")), pdf, A4));
        const ReportContent german = ReportSamples::report(QStringLiteral("Deutsch"));
        QVERIFY(ReportPdf::write(german, pdf, A4));
        QVERIFY(PdfTools::text(pdf).contains(german.paybackCaption));
        // Writing German over the English file must leave only report.pdf, hidden files included,
        // and hold the German caption, so the old file is replaced and nothing else is left
        // behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    }

    void unwritablePathGivesReasonAndNoFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "missing/report.pdf";
        QTest::newRow("folder is a file") << "plain.txt/report.pdf";
        QTest::newRow("path is a folder") << "folder";
    }
    void unwritablePathGivesReasonAndNoFile() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QFile plain(folder.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        // The folder starts with plain.txt and an empty folder; the rows write under a missing
        // folder, under a file and onto the folder itself.
        const QStringList before =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        const QString pdf = folder.filePath(name);
        QString error;
        QVERIFY(!ReportPdf::write(ReportSamples::report(QStringLiteral("English")), pdf, A4, &error));
        // The error must start with the native path and ": " and carry at least one character
        // more, the reason; the listing stays the same and folder stays empty, so a failed write
        // leaves no partial file.
        QVERIFY2(error.startsWith(QDir::toNativeSeparators(pdf) + QStringLiteral(": ")), qPrintable(error));
        QVERIFY(error.size() > pdf.size() + 2);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        QVERIFY(QDir(folder.filePath(QStringLiteral("folder"))).isEmpty());
    }

    // The printer's way: the page recorded once and replayed on the device's painter.
    void recordedPageReplaysTheSame() {
        const ReportContent report = ReportSamples::report(QStringLiteral("Deutsch"));
        const QString direct = written(report, QStringLiteral("direct.pdf"));
        const QString replayed = path(QStringLiteral("replayed.pdf"));
        writeReplayed(ReportPainter::record(report), replayed);
        // Text must match exactly, but pixels only nearly: at 60 dpi under 0.2 % of them may
        // differ clearly.
        QCOMPARE(PdfTools::text(replayed), PdfTools::text(direct));
        for (const PdfTools::FontEntry& font : PdfTools::fonts(replayed))
            QVERIFY(font.embedded);
        const QImage first = PdfTools::image(direct, 60);
        const QImage second = PdfTools::image(replayed, 60);
        QCOMPARE(second.size(), first.size());
        QVERIFY2(differingShare(first, second) < 0.002,
                 qPrintable(QString::number(differingShare(first, second))));
    }

    void placement_data() {
        QTest::addColumn<QRectF>("printable");
        QTest::addColumn<double>("dotsPerInch");
        QTest::addColumn<QRectF>("page");
        // 11310 x 11415 twips are 565.5 x 570.75 points.
        QTest::newRow("true size, centred across the width")
            << QRectF(0, 0, 600, 800) << 72.0 << QRectF(17.25, 0, 565.5, 570.75);
        // The first row centres by the spare width, (600 - 565.5) / 2 = 17.25, keeps true size on
        // the larger area and sits at the top; this row adds the area's offset, giving 27.25 and
        // 20.
        QTest::newRow("at the top of a printable area that starts inside the paper")
            << QRectF(10, 20, 600, 800) << 72.0 << QRectF(27.25, 20, 565.5, 570.75);
        // At 1440 dots per inch one twip is one device unit, so the page is centred at (12000 -
        // 11310) / 2 = 345.
        QTest::newRow("device units") << QRectF(0, 0, 12000, 16000) << 1440.0 << QRectF(345, 0, 11310, 11415);
        // A width of 282.75 is half of 565.5, so both axes scale by 0.5 and the page fills the
        // width from x 5.
        QTest::newRow("narrow paper scales the page down")
            << QRectF(5, 5, 282.75, 800) << 72.0 << QRectF(5, 5, 282.75, 285.375);
        // A height of 285.375 limits the scale to 0.5, and the spare width centres it: (600 -
        // 282.75) / 2 = 158.625.
        QTest::newRow("short paper scales it down and centres it")
            << QRectF(0, 0, 600, 285.375) << 72.0 << QRectF(158.625, 0, 282.75, 285.375);
    }
    void placement() {
        QFETCH(QRectF, printable);
        QFETCH(double, dotsPerInch);
        QFETCH(QRectF, page);
        const QRectF placed =
            ReportPlacement::transform(printable, dotsPerInch)
                .mapRect(QRectF(0, 0, ReportLayout::PageWidth, ReportLayout::PrintedHeight));
        QCOMPARE(placed, page);
    }
};

// Unlike the appless variant, QTEST_MAIN creates an application object, which QPainter needs to
// draw text.
QTEST_MAIN(ReportPdfTest)
#include "ReportPdfTest.moc"
