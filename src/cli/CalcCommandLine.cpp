/*
 * Turns the calculator's arguments into CalcOptions or throws CalcError with a message for the
 * user. Parser bundles a QCommandLineParser with every option, registering them on construction,
 * so parse, helpText and wantsPdf each build their own. parse checks in a fixed order: the syntax,
 * then help and version, which return before anything else is demanded, then the output form, the
 * options that take a value, and last that at least one file was given.
 */
#include "cli/CalcCommandLine.h"

#include "cli/CalcError.h"
#include "files/ProjectFileLayout.h"

#include <QCommandLineParser>

namespace CalcCommandLine {

namespace {

// The %1 is filled from ProjectFileLayout::MaxFileSize in KiB, so the help follows that limit.
const QString Description =
    QStringLiteral(
        "Calculates the energy savings of each Voltrix project file (.VLX) and writes the results.\n"
        "\n"
        "Each file is read as the data entry screen loads it (the power unit must be kW or Hp, the\n"
        "currency one of ~ \u00A3 $ \u20AC \u00A5 \u00A4), checked as \"Calculate Saving\" checks it, and\n"
        "calculated with the power curves of its flow control method from \"Voltrix Database.mdb\" in\n"
        "the program's folder (or from --curves). The database is only read, never written.\n"
        "\n"
        "Output: a readable table per project; with --csv one header line and one line per project\n"
        "(file, the eight result texts, the eight figures and the two daily energies as plain numbers\n"
        "with \".\", and an error column); with --json one JSON object per line per project with\n"
        "\"file\", \"ok\", \"texts\" and \"figures\" (a payback without meaning is null), or \"ok\": false\n"
        "and \"error\".\n"
        "\n"
        "With --pdf DIR each calculated project's printed report is also written, one page as the\n"
        "program prints it, to DIR/<file name without extension>.pdf (DIR is made when missing), in the\n"
        "language and regional settings chosen (Letter paper where it is the usual paper, A4 elsewhere);\n"
        "an existing PDF is replaced only by a complete new one. No display is needed.\n"
        "\n"
        "A file that cannot be read or calculated is reported on standard error with its name; the\n"
        "other files are still calculated. Only regular files of at most %1 KiB are read. With --pdf,\n"
        "a project whose PDF cannot be written (DIR cannot be made or written, the disk is full, two\n"
        "project files of the same name) counts as failed.\n"
        "\n"
        "Exit status: 0 when every project was calculated, 1 when any file failed, 2 for wrong usage\n"
        "(an unknown option, locale or language, no files, a curve file that cannot be used) or\n"
        "when the database cannot be used at all, 3 when the output could not be written (a full\n"
        "disk, a device that refuses it); that failure is named on standard error.")
        .arg(ProjectFileLayout::MaxFileSize / 1024);

const QString CurvesHelp = QStringLiteral(
    "Take the power curves from a CSV file: a header row naming the columns as in Flow_Data_Table "
    "(\"Fan - Inverter\", \"Pump - Throttling\", ...; any order, other columns ignored), then 11 rows "
    "for flow 0% to 100%, with \".\" as the decimal point.");

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption csv{QStringLiteral("csv"),
                           QStringLiteral("Write CSV: a header line and one line per project.")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("Write one JSON object per line per project.")};
    QCommandLineOption curves{QStringLiteral("curves"), CurvesHelp, QStringLiteral("FILE.csv")};
    QCommandLineOption locale{QStringLiteral("locale"),
                              QStringLiteral("Regional settings of the result texts, e.g. en_US or de_DE "
                                             "(default: the system's)."),
                              QStringLiteral("NAME")};
    QCommandLineOption language{
        QStringLiteral("language"),
        QStringLiteral("Language of the check messages, the table and the reports, a name "
                       "of the Languages table (default: the stored language)."),
        QStringLiteral("NAME")};
    QCommandLineOption pdf{QStringLiteral("pdf"),
                           QStringLiteral("Also write the printed report of each calculated project as a PDF "
                                          "file into DIR."),
                           QStringLiteral("DIR")};
    // Both -h and --help name this one option; parse() only records it, and the caller decides
    // what to print.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Show the version.")};

    Parser() {
        parser.setApplicationDescription(Description);
        parser.addOptions({csv, json, curves, locale, language, pdf, help, version});
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Project files to calculate."),
                                     QStringLiteral("FILE..."));
    }
};

// QLocale gives language C for a name it does not know, so such a name passes only when it is
// literally C or POSIX: "xx_YY" is rejected, "C" kept; blank names are rejected too.
QLocale knownLocale(const QString& name) {
    const QLocale locale(name);
    const bool cLocale = name == u"C" || name == u"POSIX";
    if (name.trimmed().isEmpty() || (locale.language() == QLocale::C && !cLocale))
        throw CalcError(
            QStringLiteral("Unknown locale \"%1\"; give a name such as en_US or de_DE.").arg(name));
    return locale;
}

} // namespace

CalcOptions parse(const QStringList& arguments) {
    Parser p;
    // A syntax error such as an unknown option or a missing value is thrown with the parser's own
    // message.
    if (!p.parser.parse(arguments))
        throw CalcError(p.parser.errorText());

    CalcOptions options;
    // Help and version are answered before any other check, so they need no files and win over
    // conflicting options; help wins over version.
    if (p.parser.isSet(p.help)) {
        options.helpOnly = true;
        return options;
    }
    if (p.parser.isSet(p.version)) {
        options.versionOnly = true;
        return options;
    }
    // Given together, --csv and --json are refused rather than one silently winning.
    if (p.parser.isSet(p.csv) && p.parser.isSet(p.json))
        throw CalcError(QStringLiteral("Choose one output form: --csv or --json."));
    options.form = p.parser.isSet(p.csv)    ? OutputForm::Csv
                   : p.parser.isSet(p.json) ? OutputForm::Json
                                            : OutputForm::Table;
    // value() is empty both when the option is absent and when it was given empty; isSet tells the
    // two apart, so only the latter is an error, here and for --language and --pdf.
    options.curvesFile = p.parser.value(p.curves);
    if (p.parser.isSet(p.curves) && options.curvesFile.isEmpty())
        throw CalcError(QStringLiteral("--curves needs the name of a CSV file."));
    // An unknown --locale throws here, before the later checks run.
    options.locale = p.parser.isSet(p.locale) ? knownLocale(p.parser.value(p.locale)) : QLocale::system();
    options.language = p.parser.value(p.language);
    if (p.parser.isSet(p.language) && options.language.isEmpty())
        throw CalcError(QStringLiteral("--language needs the name of a language."));
    options.pdfFolder = p.parser.value(p.pdf);
    if (p.parser.isSet(p.pdf) && options.pdfFolder.isEmpty())
        throw CalcError(QStringLiteral("--pdf needs the name of a folder."));
    options.files = p.parser.positionalArguments();
    // Files are checked last, so an option error is reported even when no files are given.
    if (options.files.isEmpty())
        throw CalcError(QStringLiteral("No project files given."));
    return options;
}

QString helpText() {
    // A fresh Parser makes the text list exactly the options parse accepts, with the description
    // filled in.
    return Parser().parser.helpText();
}

// Tells only whether --pdf was given; arguments that fail to parse answer false instead of
// throwing, and no other option is checked.
bool wantsPdf(const QStringList& arguments) {
    Parser p;
    return p.parser.parse(arguments) && p.parser.isSet(p.pdf);
}

} // namespace CalcCommandLine
