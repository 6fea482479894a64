// voltrix-dbbuild: builds the application database from its SQL sources.
//
//   voltrix-dbbuild --config-template voltrix.conf.in --output "bin/Voltrix Database.mdb" a.sql b.sql ...
//
// Writes voltrix.conf beside the output first and then takes the password the way the
// program does (VOLTRIX_DB_PASSWORD, else voltrix.conf), so that both always agree.

#include "ConfigFileWriter.h"
#include "SqlSourceReader.h"
#include "data/DatabaseBuilder.h"
#include "data/DatabaseError.h"
#include "data/DatabasePassword.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the Voltrix application database from SQL sources."));
    parser.addHelpOption();
    const QCommandLineOption templateOption(QStringLiteral("config-template"),
                                            QStringLiteral("The template of voltrix.conf."),
                                            QStringLiteral("file"));
    const QCommandLineOption outputOption(
        QStringLiteral("output"), QStringLiteral("The database file to make."), QStringLiteral("file"));
    parser.addOption(templateOption);
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("sql"),
                                 QStringLiteral("The SQL sources, in the order to run them."),
                                 QStringLiteral("sql..."));
    // process exits by itself on --help or on an unknown option.
    parser.process(application);

    const QStringList sourcePaths = parser.positionalArguments();
    // Missing template or output, or no SQL source at all, prints the help and exits with code 2,
    // apart from the code 1 used for failures while building.
    if (!parser.isSet(templateOption) || !parser.isSet(outputOption) || sourcePaths.isEmpty())
        parser.showHelp(2);

    try {
        const QFileInfo output(parser.value(outputOption));
        // The settings file is written into the output's folder, and the password is later looked
        // up in that same folder.
        const QString programFolder = output.absolutePath();
        writeConfigFile(parser.value(templateOption), programFolder + QLatin1Char('/') + ConfigFileName);

        std::vector<SqlSource> sources;
        // Every source is read and decoded before the build starts, so an unreadable or non-UTF-8
        // file stops the run before buildDatabase is reached.
        for (const QString& path : sourcePaths)
            sources.push_back(readSqlSource(path));
        buildDatabase(output.absoluteFilePath(), databasePassword(programFolder), sources);
    } catch (const DatabaseError& error) {
        // A DatabaseError from writing the settings file, reading a source or building the
        // database ends the run here with code 1.
        std::fprintf(stderr, "voltrix-dbbuild: %s\n", error.what());
        return 1;
    }
    return 0;
}
