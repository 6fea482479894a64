/*
 * Tests the version block writer and the VersionBlock reader together. The writer's output for one
 * small block is first compared byte for byte with a block laid out by hand, then the reader
 * answers backslash-separated path queries on that same block. Further tests check version-text
 * parsing and the writer's refusal of oversized blocks. The reader is also run on copies that are
 * cut short, have a child longer than its parent, or have random bytes overwritten, and must
 * answer nothing or only answers within the block.
 */
#include "app/version/VersionBlock.h"
#include "tools/versionblock/VersionBlockWriter.h"

#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

namespace {

// Appends a two-byte zero after the UTF-16 text, as every key in the block is stored; the bytes
// are in native order, which the block's little-endian layout matches on the machines the tests
// run on.
QByteArray utf16WithZero(const char16_t* text) {
    const QString string = QString::fromUtf16(text);
    return QByteArray(reinterpret_cast<const char*>(string.utf16()), 2 * string.size()) + QByteArray(2, '\0');
}

// The block of the layout check and the query tests.
QByteArray smallBlock() {
    return writeVersionBlock(
        {{1, 7, 0, 0},
         {1, 7, 0, 0},
         {{QStringLiteral("040904B0"), {{QStringLiteral("FileVersion"), QStringLiteral("1.07")}}}},
         QList<quint32>{translationEntry(1033, 1200)}});
}

// Copies the answer's bytes, so a test can compare them after further queries.
QByteArray valueBytes(const VersionValue& value) {
    return QByteArray(value.address, value.length);
}

} // namespace

class VersionBlockTest : public QObject {
    Q_OBJECT

  private slots:
    // The documented VS_VERSIONINFO layout, byte for byte.
    void writerLaysOutTheDocumentedBlock() {
        QByteArray expected;
        // VS_VERSIONINFO: wLength 264, wValueLength 52, binary; key; padding to 40.
        expected +=
            QByteArray::fromHex("0801 3400 0000") + utf16WithZero(u"VS_VERSION_INFO") + QByteArray(2, '\0');
        // VS_FIXEDFILEINFO: signature, structure version 1.0, file 1.7.0.0, product 1.7.0.0,
        // flags mask 0x3F, flags 0, OS unknown, application, subtype 0, date 0.
        expected += QByteArray::fromHex("BD04EFFE 00000100 07000100 00000000 07000100 00000000"
                                        "3F000000 00000000 00000000 01000000 00000000 00000000 00000000");
        // StringFileInfo (102 bytes) > StringTable "040904B0" (66) > String "FileVersion" (42, 5 chars).
        expected += QByteArray::fromHex("6600 0000 0100") + utf16WithZero(u"StringFileInfo");
        expected += QByteArray::fromHex("4200 0000 0100") + utf16WithZero(u"040904B0");
        expected += QByteArray::fromHex("2A00 0500 0100") + utf16WithZero(u"FileVersion") +
                    QByteArray(2, '\0') + utf16WithZero(u"1.07");
        // "1.07" ends at byte 194 of the block; these two zeros align VarFileInfo to 196, and they
        // count in no child's wLength (StringFileInfo runs 92 to 194).
        expected += QByteArray(2, '\0');
        // VarFileInfo (68) > Var "Translation" (36, 4 bytes): language 0x0409, code page 0x04B0.
        expected +=
            QByteArray::fromHex("4400 0000 0100") + utf16WithZero(u"VarFileInfo") + QByteArray(2, '\0');
        expected += QByteArray::fromHex("2400 0400 0000") + utf16WithZero(u"Translation") +
                    QByteArray(2, '\0') + QByteArray::fromHex("0904B004");

        // The root's wLength of 264 must equal the whole block.
        QCOMPARE(expected.size(), 264);
        // Comparing spaced hex makes any mismatch readable byte by byte in the failure output.
        QCOMPARE(smallBlock().toHex(' '), expected.toHex(' '));
    }

    void writerReadsVersionTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<int>>("parts");
        // "07" is read as 7 and missing parts become 0.
        QTest::newRow("1.07") << "1.07" << true << QList<int>{1, 7, 0, 0};
        QTest::newRow("2.10.3.4") << "2.10.3.4" << true << QList<int>{2, 10, 3, 4};
        QTest::newRow("five parts") << "1.2.3.4.5" << false << QList<int>{};
        // Each part must fit in 16 bits, so 65536 is rejected.
        QTest::newRow("part too large") << "1.65536" << false << QList<int>{};
        QTest::newRow("not a number") << "1.x" << false << QList<int>{};
        QTest::newRow("empty") << "" << false << QList<int>{};
    }

    void writerReadsVersionTexts() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QList<int>, parts);
        const auto version = parseFixedVersion(text);
        QCOMPARE(version.has_value(), valid);
        if (valid) {
            QCOMPARE((QList<int>{(*version)[0], (*version)[1], (*version)[2], (*version)[3]}), parts);
        }
    }

    void writerRefusesBlocksBeyond16BitLengths() {
        VersionBlockContent content{{1, 7, 0, 0}, {1, 7, 0, 0}, {}, QList<quint32>{}};
        content.stringTables.append(
            {QStringLiteral("040904B0"), {{QStringLiteral("Comments"), QString(40000, u'x')}}});
        QVERIFY_THROWS_EXCEPTION(std::length_error, writeVersionBlock(content));
    }

    void queries_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");

        const QByteArray fixedFileInfo =
            QByteArray::fromHex("BD04EFFE 00000100 07000100 00000000 07000100 00000000"
                                "3F000000 00000000 00000000 01000000 00000000 00000000 00000000");
        const QByteArray fileVersion("1.07", 5);
        // The root's value is the 52-byte fixed file information.
        QTest::newRow("root: fixed file information") << "\\" << fixedFileInfo;
        QTest::newRow("translation list in bytes")
            << "\\VarFileInfo\\Translation" << QByteArray::fromHex("0904B004");
        // A text answer is an 8-bit copy including its terminating zero: 5 bytes for "1.07".
        QTest::newRow("text as 8-bit copy with its zero")
            << "\\StringFileInfo\\040904B0\\FileVersion" << fileVersion;
        QTest::newRow("keys match in any case") << "\\stringfileinfo\\040904b0\\FILEVERSION" << fileVersion;
        QTest::newRow("empty steps are skipped")
            << "\\\\StringFileInfo\\\\040904B0\\FileVersion\\" << fileVersion;
        // A string table is a node with children but no value, so the query succeeds with zero
        // bytes.
        QTest::newRow("a string table has an empty value") << "\\StringFileInfo\\040904B0" << QByteArray();
    }

    void queries() {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        VersionBlock block(smallBlock());
        const auto found = block.queryValue(path);
        QVERIFY(found);
        QCOMPARE(valueBytes(*found).toHex(' '), value.toHex(' '));
    }

    void unknownPathsFail_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing key") << "\\StringFileInfo\\040904B0\\Comments";
        QTest::newRow("missing table") << "\\StringFileInfo\\040704E4\\FileVersion";
        QTest::newRow("below a text") << "\\StringFileInfo\\040904B0\\FileVersion\\More";
        // A key must match whole; a prefix of "FileVersion" finds nothing.
        QTest::newRow("key prefix only") << "\\StringFileInfo\\040904B0\\File";
        QTest::newRow("missing branch") << "\\VarInfo\\Translation";
    }

    void unknownPathsFail() {
        QFETCH(QString, path);
        VersionBlock block(smallBlock());
        QVERIFY(!block.queryValue(path));
    }

    // Answers stay valid while further queries are made.
    void earlierAnswersStayValid() {
        VersionBlock block(writeVersionBlock({{1, 7, 0, 0},
                                              {1, 7, 0, 0},
                                              {{QStringLiteral("040904B0"),
                                                {{QStringLiteral("CompanyName"), QStringLiteral("Tarvo")},
                                                 {QStringLiteral("Comments"), QStringLiteral("Linux")}}}},
                                              QList<quint32>{translationEntry(1033, 1200)}}));
        const auto company = block.queryValue(u"\\StringFileInfo\\040904B0\\CompanyName");
        const auto comments = block.queryValue(u"\\StringFileInfo\\040904B0\\Comments");
        QVERIFY(company && comments);
        // Both answers are checked only after the second query, so a second query must not
        // overwrite the first answer.
        QCOMPARE(valueBytes(*company), QByteArray("Tarvo", 6));
        QCOMPARE(valueBytes(*comments), QByteArray("Linux", 6));
    }

    // A block cut anywhere short of its length answers nothing.
    void blockCutShortAnswersNothing() {
        const QByteArray whole = smallBlock();
        // Every length from 0 to 263 is tried, so the reader must catch a cut at any byte.
        for (qsizetype length = 0; length < whole.size(); ++length) {
            VersionBlock block(whole.first(length));
            // The length is printed with the failure so the first failing cut is known.
            QVERIFY2(!block.queryValue(u"\\"), qPrintable(QString::number(length)));
            QVERIFY(!block.queryValue(u"\\VarFileInfo\\Translation"));
            QVERIFY(!block.queryValue(u"\\StringFileInfo\\040904B0\\FileVersion"));
        }
    }

    void childLongerThanItsParentIsNotFollowed() {
        QByteArray bytes = smallBlock();
        // The StringTable at offset 128 claims more than its StringFileInfo holds.
        qToLittleEndian(quint16(200), bytes.data() + 128);
        VersionBlock block(bytes);
        QVERIFY(!block.queryValue(u"\\StringFileInfo\\040904B0\\FileVersion"));
        // The parent's own length is untouched, so the sibling VarFileInfo is still found after
        // skipping the damaged branch.
        QVERIFY(block.queryValue(u"\\VarFileInfo\\Translation"));
    }

    // Damaged bytes anywhere: no read outside the block (the sanitizer build watches), and
    // every answer lies inside it.
    void damagedBlocksAreReadSafely() {
        const QByteArray whole = smallBlock();
        // A fixed seed makes every run damage the same bytes, so a failure can be repeated.
        QRandomGenerator random(20090303);
        for (int round = 0; round < 2000; ++round) {
            QByteArray bytes = whole;
            // Each round overwrites 1 to 4 random bytes with random values.
            for (int flips = 1 + int(random.bounded(4)); flips > 0; --flips) {
                bytes[qsizetype(random.bounded(int(bytes.size())))] = char(random.bounded(256));
            }
            VersionBlock block(bytes);
            for (const char16_t* path :
                 {u"\\", u"\\VarFileInfo\\Translation", u"\\StringFileInfo\\040904B0\\FileVersion"}) {
                if (const auto found = block.queryValue(QStringView(path))) {
                    // The answer's length must not exceed the block, whatever the damage.
                    QVERIFY(found->length <= quint32(bytes.size()));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(VersionBlockTest)
#include "VersionBlockTest.moc"
