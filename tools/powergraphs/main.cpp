// voltrix-powergraphs: draws the results screen's seven power-curve pictures from the curves
// in the program folder's database.
//
//   voltrix-powergraphs "build/bin"      writes build/bin/art work/Power Graph 1.jpg .. 7.jpg

#include "PowerGraphWriter.h"
#include "data/AppDatabase.h"
#include "data/DatabaseError.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Drawing text needs a GUI application, but never a screen: the tool also runs in builds
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the power-curve pictures of the results screen from the curves in the "
                       "program folder's database into its folder \"%1\".")
            .arg(PowerGraphFolderName));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("program-folder"),
        QStringLiteral("The folder with \"%1\" and voltrix.conf.").arg(AppDatabase::FileName));
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QString programFolder = parser.positionalArguments().constFirst();
    try {
        auto database = AppDatabase::openInFolder(programFolder);
        writePowerGraphs(*database, QDir(programFolder).filePath(PowerGraphFolderName));
    } catch (const DatabaseError& error) {
        std::fprintf(stderr, "voltrix-powergraphs: %s\n", error.what());
        return 1;
    } catch (const PowerGraphWriteError& error) {
        std::fprintf(stderr, "voltrix-powergraphs: %s\n", error.what());
        return 1;
    }
    return 0;
}
