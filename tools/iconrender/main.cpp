// voltrix-iconrender: draws the application icon from its SVG artwork as PNG files of the
// hicolor icon theme, for desktops and menus that do not scale SVG icons themselves.
//
//   voltrix-iconrender voltrix.svg build/icons example.tarvo.Voltrix 16 32 48
//       writes build/icons/hicolor/16x16/apps/example.tarvo.Voltrix.png, 32x32, 48x48

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool renderPng(QSvgRenderer& artwork, int size, const QString& filePath) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    artwork.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return QDir().mkpath(QFileInfo(filePath).absolutePath()) && image.save(filePath, "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    // A GUI application for the painter, never a screen: the tool runs in builds without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws an SVG icon as PNG files of the hicolor icon theme, one per size."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("svg"), QStringLiteral("The icon's artwork."));
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Where \"hicolor/<size>x<size>/apps\" is made."));
    parser.addPositionalArgument(QStringLiteral("name"),
                                 QStringLiteral("The icon's name, without \".png\"."));
    parser.addPositionalArgument(QStringLiteral("sizes"), QStringLiteral("Sizes in pixels."),
                                 QStringLiteral("size..."));
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() < 4)
        parser.showHelp(2);

    QSvgRenderer artwork(arguments[0]);
    if (!artwork.isValid()) {
        std::fprintf(stderr, "voltrix-iconrender: \"%s\" is not a usable SVG file.\n",
                     qPrintable(arguments[0]));
        return 1;
    }
    for (const QString& sizeText : arguments.mid(3)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size <= 0 || size > 1024) {
            std::fprintf(stderr, "voltrix-iconrender: \"%s\" is no icon size.\n", qPrintable(sizeText));
            return 2;
        }
        const QString filePath =
            QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(arguments[1]).arg(size).arg(arguments[2]);
        if (!renderPng(artwork, size, filePath)) {
            std::fprintf(stderr, "voltrix-iconrender: \"%s\" cannot be written.\n", qPrintable(filePath));
            return 1;
        }
    }
    return 0;
}
