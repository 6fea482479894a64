// Writes the program's version block (VS_VERSIONINFO layout) as a C++ source that places the
// bytes in an ELF section of their own, where the program's version reader finds them.

#include "app/version/TranslationCode.h"
#include "core/FileReplacement.h"
#include "tools/versionblock/VersionBlockWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>

#include <cstdio>
#include <stdexcept>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "voltrix_versionblock: %s\n", qPrintable(message));
    return 1;
}

// "1033:1200" gives the entry and its translation code "040904B0".
std::optional<std::pair<quint32, QString>> parseTranslation(const QString& text) {
    const auto parts = text.split(u':');
    bool languageOk = false;
    bool codePageOk = false;
    const uint language = parts.value(0).toUInt(&languageOk);
    const uint codePage = parts.value(1).toUInt(&codePageOk);
    if (parts.size() != 2 || !languageOk || !codePageOk || language > 0xFFFF || codePage > 0xFFFF) {
        return std::nullopt;
    }
    const quint32 entry = translationEntry(quint16(language), quint16(codePage));
    return std::pair{entry, TranslationCode::of(entry)};
}

QByteArray cppSource(const QByteArray& block, const QString& sectionName) {
    QByteArray source = "// Written by voltrix_versionblock at build time; do not edit.\n"
                        "// The program's version data, kept in a section of its own.\n\n"
                        "namespace {\n"
                        "[[gnu::used, gnu::section(\"" +
                        sectionName.toLatin1() + "\")]] alignas(4) const unsigned char versionBlock[" +
                        QByteArray::number(block.size()) + "] = {";
    for (qsizetype i = 0; i < block.size(); ++i) {
        source += (i % 16 == 0 ? "\n   " : "") + QByteArray(" 0x") +
                  QByteArray::number(static_cast<unsigned char>(block[i]), 16).rightJustified(2, '0') + ",";
    }
    source += "\n};\n} // namespace\n";
    return source;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a version block into a C++ source for an ELF section.");
    parser.addHelpOption();
    const QCommandLineOption versionOption("version", "File and product version, e.g. 1.07.", "text");
    const QCommandLineOption translationOption("translation", "Language and code page, e.g. 1033:1200.",
                                               "language:codepage");
    const QCommandLineOption textOption("string", "A text of the string table, as Key=Value (repeatable).",
                                        "key=value");
    const QCommandLineOption sectionOption("section", "The ELF section to hold the block.", "name");
    const QCommandLineOption outputOption("output", "The C++ source to write.", "file");
    parser.addOptions({versionOption, translationOption, textOption, sectionOption, outputOption});
    parser.process(application);

    for (const auto& required : {versionOption, translationOption, sectionOption, outputOption}) {
        if (!parser.isSet(required)) {
            return fail(QStringLiteral("--%1 is required").arg(required.names().constFirst()));
        }
    }
    const auto version = parseFixedVersion(parser.value(versionOption));
    if (!version) {
        return fail(QStringLiteral("not a version: %1").arg(parser.value(versionOption)));
    }
    const auto translation = parseTranslation(parser.value(translationOption));
    if (!translation) {
        return fail(QStringLiteral("not a language:codepage pair: %1").arg(parser.value(translationOption)));
    }
    const QString sectionName = parser.value(sectionOption);
    if (!QRegularExpression(QStringLiteral("^[.A-Za-z0-9_]+$")).match(sectionName).hasMatch()) {
        return fail(QStringLiteral("not a section name: %1").arg(sectionName));
    }

    VersionStringTable table{translation->second, {}};
    for (const QString& keyValue : parser.values(textOption)) {
        const qsizetype equals = keyValue.indexOf(u'=');
        if (equals <= 0) {
            return fail(QStringLiteral("not Key=Value: %1").arg(keyValue));
        }
        table.texts.append({keyValue.left(equals), keyValue.mid(equals + 1)});
    }

    QByteArray block;
    try {
        block = writeVersionBlock({*version, *version, {table}, QList<quint32>{translation->first}});
    } catch (const std::length_error& error) {
        return fail(QString::fromLatin1(error.what()));
    }

    const QString outputPath = parser.value(outputOption);
    if (const std::optional<QString> failure = replaceFile(outputPath, cppSource(block, sectionName)))
        return fail(QStringLiteral("cannot write %1: %2").arg(outputPath, *failure));
    return 0;
}
