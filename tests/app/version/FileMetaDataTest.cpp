/*
 * Tests the version reader in FileMetaData. ReadVersionInfo takes a file path, finds the version
 * block in an ELF section named VersionData::SectionName, and stores the chosen string table's
 * texts in process-wide state that the Get* getters and VersionStrings() return. Each test writes
 * a crafted ELF file into a temporary folder with makeMinimalElf and writeVersionBlock, reads it,
 * and checks three things: which string table the translation list selects, how texts are
 * converted, and that unreadable files leave the earlier values alone. The state outlives each
 * test, so slot order matters: the empty-getter test must run before any read, and several tests
 * first read m_wellFormed to start from known values.
 */
#include "app/version/FileMetaData.h"
#include "app/version/MinimalElf.h"
#include "app/version/VersionData.h"
#include "tools/versionblock/VersionBlockWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>

using namespace FileMetaData;

namespace {

// The table code selected by translationEntry(1033, 1200): four hex digits of the language (1033 =
// 0409) followed by four of the code page (1200 = 04B0).
const QString UsEnglishUnicode = QStringLiteral("040904B0");

VersionBlockContent contentWith(std::optional<QList<quint32>> translations,
                                QList<VersionStringTable> tables) {
    return {{1, 7, 0, 0}, {1, 7, 0, 0}, std::move(tables), std::move(translations)};
}

// A string table whose every getter text names the table, so a result shows which was chosen.
VersionStringTable tableNamedByCode(const QString& code) {
    // Key order is irrelevant to the tests; only the four keys the getters read are stored.
    return {code,
            {{QStringLiteral("Comments"), "comments " + code},
             {QStringLiteral("CompanyName"), "company " + code},
             {QStringLiteral("FileVersion"), "version " + code},
             {QStringLiteral("ProductName"), "product " + code}}};
}

// The 40-byte .text section puts the version block at section index 2 (0 is the null header, 3 the
// name table), which the damage cases below rely on.
QByteArray elfWithBlock(const QByteArray& block, int elfClass = ELFCLASS64) {
    return makeMinimalElf({{".text", QByteArray(40, '\x90')}, {VersionData::SectionName, block}}, elfClass)
        .bytes;
}

// The Translation var's wValueLength, found by the var's key.
void setTranslationListBytes(QByteArray& block, quint16 length) {
    // The key as UTF-16 without its terminator: 11 characters, 22 bytes, matched in the block's
    // native little-endian order.
    const QByteArray key(reinterpret_cast<const char*>(u"Translation"), 22);
    const qsizetype keyAt = block.indexOf(key);
    // A block entry is wLength, wValueLength and wType (2 bytes each) followed by the key, so the
    // key cannot start before offset 6.
    QVERIFY(keyAt > 6);
    // wValueLength lies 4 bytes before the key (after wLength, before wType); for a
    // 4-byte-per-entry list, 6 means one whole entry plus 2 stray bytes.
    qToLittleEndian(length, block.data() + keyAt - 4);
}

// Each member calls its getter at construction, so one object is a snapshot of the state that a
// later read can be compared with.
struct Getters {
    QString comments = GetVersionComments();
    QString company = GetVersionCompanyName();
    QString fileVersion = GetVersionFileVersion();
    QString product = GetVersionProductName();
};

} // namespace

class FileMetaDataTest : public QObject {
    Q_OBJECT

  private:
    // Every file the tests write lives here and is removed with the test object.
    QTemporaryDir m_folder;
    // Path of a file whose block has one English Unicode table, read to set known values before
    // tests that must see whether a later read changed them.
    QString m_wellFormed;

    // Any failure to write aborts the whole run, since every later check would read the wrong
    // file; an existing file of the same name is overwritten.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

    // Every call reuses the name "crafted", so each test overwrites the previous crafted file.
    void readBlock(const QByteArray& block) {
        ReadVersionInfo(writeFile(QStringLiteral("crafted"), elfWithBlock(block)));
    }

  private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        m_wellFormed =
            writeFile(QStringLiteral("well-formed"),
                      elfWithBlock(writeVersionBlock(contentWith(QList<quint32>{translationEntry(1033, 1200)},
                                                                 {tableNamedByCode(UsEnglishUnicode)}))));
    }

    // Runs first: nothing has been read yet in this process.
    void gettersAreEmptyBeforeTheFirstRead() {
        QVERIFY(GetVersionComments().isEmpty());
        QVERIFY(GetVersionCompanyName().isEmpty());
        QVERIFY(GetVersionFileVersion().isEmpty());
        QVERIFY(GetVersionProductName().isEmpty());
    }

    void programFileCarriesTheProductsVersionData() {
        // The test executable itself carries a version block, so this reads the running program's
        // own file.
        ReadVersionInfo(QCoreApplication::applicationFilePath());
        QCOMPARE(GetVersionFileVersion(), QStringLiteral("1.07"));
        QCOMPARE(GetVersionComments(), QStringLiteral("Linux : Debian 12"));
        QCOMPARE(GetVersionCompanyName(), QStringLiteral("Tarvo Drive Systems"));
        QCOMPARE(GetVersionProductName(), QStringLiteral("Voltrix"));
        // VersionStrings() is indexed by key position; the indices here follow VersionKeyNames, as
        // the loop in withoutUsableTranslationEveryGetterGivesItsKeyName shows.
        QCOMPARE(VersionStrings()[4], QStringLiteral("Voltrix")); // InternalName
        QCOMPARE(VersionStrings()[10], QStringLiteral("1.07"));   // ProductVersion
        // The key is asked for as "OriginalFileName" and stored as "OriginalFilename".
        QCOMPARE(VersionStrings()[7], QStringLiteral("voltrix"));
        // Keys the block does not hold keep their names.
        QCOMPARE(VersionStrings()[2], QStringLiteral("FileDescription"));
        QCOMPARE(VersionStrings()[11], QStringLiteral("SpecialBuild"));
    }

    // The program itself, once it has been built into the program folder.
    void programInTheProgramFolderCarriesTheVersion() {
        const QString program = qEnvironmentVariable("VOLTRIX_PROGRAM_DIR") + QStringLiteral("/voltrix");
        if (!QFile::exists(program)) {
            QSKIP("the program has not been built");
        }
        ReadVersionInfo(m_wellFormed); // other values first, so a program without the block fails
        ReadVersionInfo(program);
        QCOMPARE(GetVersionFileVersion(), QStringLiteral("1.07"));
        QCOMPARE(GetVersionComments(), QStringLiteral("Linux : Debian 12"));
    }

    // Each expected code is the selected entry's language and code page as four uppercase hex
    // digits each, e.g. 1031 → 0407 and 1252 → 04E4 give "040704E4".
    void translationChoice_data() {
        QTest::addColumn<QList<quint32>>("translations");
        QTest::addColumn<QString>("expectedCode");

        // An English (language 0409) entry is chosen even when it is not first.
        QTest::newRow("German 1252 then English Unicode")
            << QList<quint32>{translationEntry(1031, 1252), translationEntry(1033, 1200)} << "040904B0";
        QTest::newRow("single German 1252") << QList<quint32>{translationEntry(1031, 1252)} << "040704E4";
        // A lone zero entry is expected to select table 04090000, not 00000000.
        QTest::newRow("single neutral entry 0") << QList<quint32>{0} << "04090000";
        // Of two English entries, the first in the list wins, so code page 1252 is chosen over
        // 1200.
        QTest::newRow("first English entry wins")
            << QList<quint32>{translationEntry(1033, 1252), translationEntry(1033, 1200)} << "040904E4";
        // With no English entry the last one is chosen: 1036 → 040C.
        QTest::newRow("no English: the last entry")
            << QList<quint32>{translationEntry(1031, 1252), translationEntry(1036, 1252)} << "040C04E4";
        // Code page 65001 is written as FDE9.
        QTest::newRow("English with code page 65001")
            << QList<quint32>{translationEntry(1031, 1252), translationEntry(1033, 65001),
                              translationEntry(1036, 1252)}
            << "0409FDE9";
        // These three rows check that values with the top bit set are still written as unsigned
        // hex, up to 0xFFFF in both halves.
        QTest::newRow("language 32768") << QList<quint32>{translationEntry(0x8000, 1252)} << "800004E4";
        QTest::newRow("code page 32768") << QList<quint32>{translationEntry(1031, 0x8000)} << "04078000";
        QTest::newRow("both halves 65535") << QList<quint32>{0xFFFFFFFFu} << "FFFFFFFF";
    }

    void translationChoice() {
        QFETCH(QList<quint32>, translations);
        QFETCH(QString, expectedCode);
        QList<VersionStringTable> tables;
        // Every code the rows can expect has its own table, so a wrong choice shows up as a
        // different table's text rather than as a missing one.
        for (const char* code : {"040904B0", "040704E4", "04090000", "040904E4", "040C04E4", "0409FDE9",
                                 "800004E4", "04078000", "FFFFFFFF"}) {
            tables.append(tableNamedByCode(QString::fromLatin1(code)));
        }
        readBlock(writeVersionBlock(contentWith(translations, tables)));
        QCOMPARE(GetVersionProductName(), "product " + expectedCode);
        QCOMPARE(GetVersionFileVersion(), "version " + expectedCode);
    }

    // Bytes past the last whole entry do not make an entry of their own.
    void translationListOfSixBytesUsesItsOneWholeEntry() {
        QByteArray block = writeVersionBlock(
            contentWith(QList<quint32>{translationEntry(1031, 1252), translationEntry(1033, 1200)},
                        {tableNamedByCode(QStringLiteral("040704E4")), tableNamedByCode(UsEnglishUnicode)}));
        // Two entries are written (8 bytes) but only 6 are declared, so only the first, German,
        // entry is whole and is chosen over the English one.
        setTranslationListBytes(block, 6);
        readBlock(block);
        QCOMPARE(GetVersionProductName(), QStringLiteral("product 040704E4"));
    }

    void withoutUsableTranslationEveryGetterGivesItsKeyName_data() {
        QTest::addColumn<std::optional<QList<quint32>>>("translations");
        // A block with no Translation var at all.
        QTest::newRow("no translation list") << std::optional<QList<quint32>>{};
        // A Translation var that is present but holds zero entries.
        QTest::newRow("empty translation list") << std::optional<QList<quint32>>{QList<quint32>{}};
    }

    void withoutUsableTranslationEveryGetterGivesItsKeyName() {
        QFETCH(std::optional<QList<quint32>>, translations);
        readBlock(writeVersionBlock(contentWith(translations, {tableNamedByCode(UsEnglishUnicode)})));
        QCOMPARE(GetVersionComments(), QStringLiteral("Comments"));
        QCOMPARE(GetVersionCompanyName(), QStringLiteral("CompanyName"));
        QCOMPARE(GetVersionFileVersion(), QStringLiteral("FileVersion"));
        QCOMPARE(GetVersionProductName(), QStringLiteral("ProductName"));
        // With no table selected, every one of the VersionKeyCount slots holds its own key name.
        for (int i = 0; i < VersionKeyCount; ++i) {
            QCOMPARE(VersionStrings()[size_t(i)], VersionKeyNames[size_t(i)]);
        }
    }

    void textValues_data() {
        QTest::addColumn<std::optional<QString>>("storedComments");
        QTest::addColumn<QString>("expectedComments");

        QTest::newRow("missing key gives the key name") << std::optional<QString>{} << "Comments";
        // QString() is stored as a value of length 1, only the terminating zero, which reads back
        // as empty text rather than the key name.
        QTest::newRow("length 1 (the zero alone) gives empty text")
            << std::optional<QString>{QString()} << "";
        QTest::newRow("Windows-1252 letters survive")
            << std::optional<QString>{QStringLiteral("Société Générale – 5 € ©")}
            << QStringLiteral("Société Générale – 5 € ©");
        // Each of the three characters becomes one "?", including the emoji, which takes two
        // UTF-16 units.
        QTest::newRow("letters outside Windows-1252 become ?")
            << std::optional<QString>{QStringLiteral("Ω ✓ 😀")} << "? ? ?";
    }

    void textValues() {
        QFETCH(std::optional<QString>, storedComments);
        QFETCH(QString, expectedComments);
        VersionStringTable table{UsEnglishUnicode,
                                 {{QStringLiteral("ProductName"), QStringLiteral("Voltrix")}}};
        // Only when the row gives a value is a Comments key written at all; ProductName is always
        // present so the table is still found.
        if (storedComments) {
            table.texts.append({QStringLiteral("Comments"), *storedComments});
        }
        readBlock(writeVersionBlock(contentWith(QList<quint32>{translationEntry(1033, 1200)}, {table})));
        QCOMPARE(GetVersionComments(), expectedComments);
        QCOMPARE(GetVersionProductName(), QStringLiteral("Voltrix"));
    }

    // A key stored without any value (length 0) is treated like a missing one.
    void valueOfLengthZeroKeepsTheKeyName() {
        const VersionStringTable table{UsEnglishUnicode,
                                       {{QStringLiteral("Comments"), std::nullopt},
                                        {QStringLiteral("ProductName"), QStringLiteral("Voltrix")}}};
        readBlock(writeVersionBlock(contentWith(QList<quint32>{translationEntry(1033, 1200)}, {table})));
        QCOMPARE(GetVersionComments(), QStringLiteral("Comments"));
        QCOMPARE(GetVersionProductName(), QStringLiteral("Voltrix"));
    }

    void thirtyTwoBitExecutableIsReadToo() {
        const QByteArray block = writeVersionBlock(
            contentWith(QList<quint32>{translationEntry(1033, 1200)}, {tableNamedByCode(UsEnglishUnicode)}));
        ReadVersionInfo(writeFile(QStringLiteral("elf32"), elfWithBlock(block, ELFCLASS32)));
        QCOMPARE(GetVersionProductName(), QStringLiteral("product 040904B0"));
    }

    // Over 0xff00 sections: the count and the name table's index move into section 0.
    void extendedSectionNumberingIsFollowed() {
        const QByteArray block = writeVersionBlock(
            contentWith(QList<quint32>{translationEntry(1033, 1200)}, {tableNamedByCode(UsEnglishUnicode)}));
        MinimalElf elf = makeMinimalElf({{VersionData::SectionName, block}});
        // With extended numbering the real section count is kept in section 0's sh_size: 3 here
        // (null, version section, name table).
        elf.patch<quint64>(elf.sectionField(0, offsetof(Elf64_Shdr, sh_size)), 3);
        // The name table's real index (2) is kept in section 0's sh_link.
        elf.patch<quint32>(elf.sectionField(0, offsetof(Elf64_Shdr, sh_link)), 2);
        // e_shnum 0 and e_shstrndx SHN_XINDEX tell the reader to take both values from section 0
        // instead of the file header.
        elf.patch<quint16>(offsetof(Elf64_Ehdr, e_shnum), 0);
        elf.patch<quint16>(offsetof(Elf64_Ehdr, e_shstrndx), SHN_XINDEX);
        ReadVersionInfo(writeFile(QStringLiteral("extended"), elf.bytes));
        QCOMPARE(GetVersionProductName(), QStringLiteral("product 040904B0"));
    }

    void fileWithoutVersionDataChangesNothing_data() {
        QTest::addColumn<QString>("path");

        const QByteArray block = writeVersionBlock(
            contentWith(QList<quint32>{translationEntry(1033, 1200)}, {tableNamedByCode(UsEnglishUnicode)}));
        const auto damaged = [&](const char* name, auto change) {
            MinimalElf elf =
                makeMinimalElf({{".text", QByteArray(40, '\x90')}, {VersionData::SectionName, block}});
            change(elf);
            QTest::newRow(name) << writeFile(QString::fromLatin1(name), elf.bytes);
        };
        // Index of the version section in files built by damaged: 0 null, 1 .text, 2 version
        // block, 3 name table.
        constexpr int VersionSection = 2;

        // Each row below names a file from which no version block may be read; the test requires
        // VersionData::size to be 0 for all of them.
        QTest::newRow("missing file") << m_folder.filePath(QStringLiteral("no such file"));
        QTest::newRow("a folder") << m_folder.path();
        QTest::newRow("empty file") << writeFile(QStringLiteral("empty"), {});
        QTest::newRow("text file") << writeFile(QStringLiteral("text"), "Comments=not a program\n");
        QTest::newRow("ELF without the section") << writeFile(
            QStringLiteral("no section"), makeMinimalElf({{".text", QByteArray(40, '\x90')}}).bytes);
        QTest::newRow("empty section") << writeFile(QStringLiteral("empty section"),
                                                    makeMinimalElf({{VersionData::SectionName, {}}}).bytes);
        // A SHT_NOBITS section declares the block's size but has no bytes in the file.
        QTest::newRow("section without file bytes") << writeFile(
            QStringLiteral("nobits"), makeMinimalElf({{VersionData::SectionName, block, SHT_NOBITS}}).bytes);
        const QByteArray whole = elfWithBlock(block);
        // 30 bytes end inside the ELF file header of either class.
        QTest::newRow("cut inside the ELF header")
            << writeFile(QStringLiteral("cut header"), whole.first(30));
        // The section header table is the last part of the file, so dropping one byte cuts the
        // last header short.
        QTest::newRow("cut inside the section headers")
            << writeFile(QStringLiteral("cut headers"), whole.first(whole.size() - 1));
        QByteArray bigEndian = whole;
        // Only the data-encoding byte changes; all fields remain little-endian, so the file is
        // read as big-endian only if the reader honours that byte.
        bigEndian[EI_DATA] = ELFDATA2MSB;
        QTest::newRow("big-endian ELF") << writeFile(QStringLiteral("big-endian"), bigEndian);
        QByteArray unknownClass = whole;
        // 7 is neither ELFCLASS32 nor ELFCLASS64.
        unknownClass[EI_CLASS] = 7;
        QTest::newRow("unknown ELF class") << writeFile(QStringLiteral("class 7"), unknownClass);

        damaged("section headers past the end", [](MinimalElf& e) {
            // The header table would start exactly at the end of the file.
            e.patch<quint64>(offsetof(Elf64_Ehdr, e_shoff), quint64(e.bytes.size()));
        });
        damaged("section header offset wraps around",
                [](MinimalElf& e) { e.patch<quint64>(offsetof(Elf64_Ehdr, e_shoff), ~quint64(0) - 8); });
        damaged("section header size too small",
                [](MinimalElf& e) { e.patch<quint16>(offsetof(Elf64_Ehdr, e_shentsize), 16); });
        damaged("section count beyond the file",
                [](MinimalElf& e) { e.patch<quint16>(offsetof(Elf64_Ehdr, e_shnum), 0xFEFF); });
        damaged("name table index out of range",
                [](MinimalElf& e) { e.patch<quint16>(offsetof(Elf64_Ehdr, e_shstrndx), 9); });
        damaged("name table past the end", [](MinimalElf& e) {
            // Index 3 is the section-name table in files built by damaged.
            e.patch<quint64>(e.sectionField(3, offsetof(Elf64_Shdr, sh_offset)), quint64(e.bytes.size()));
        });
        damaged("name offset past the name table", [](MinimalElf& e) {
            // The name table holds far fewer than 5000 bytes, so the section's name cannot be
            // looked up.
            e.patch<quint32>(e.sectionField(VersionSection, offsetof(Elf64_Shdr, sh_name)), 5000);
        });
        damaged("section bytes past the end", [](MinimalElf& e) {
            // The section starts after the file header, so a size equal to the whole file runs
            // past its end.
            e.patch<quint64>(e.sectionField(VersionSection, offsetof(Elf64_Shdr, sh_size)),
                             quint64(e.bytes.size()));
        });
        damaged("section size wraps around", [](MinimalElf& e) {
            // Offset plus this size wraps past 2^64.
            e.patch<quint64>(e.sectionField(VersionSection, offsetof(Elf64_Shdr, sh_size)), ~quint64(0) - 16);
        });
        damaged("extended count beyond the file", [](MinimalElf& e) {
            // e_shnum 0 sends the reader to section 0's sh_size for the count, which is set to the
            // largest 64-bit value.
            e.patch<quint16>(offsetof(Elf64_Ehdr, e_shnum), 0);
            e.patch<quint64>(e.sectionField(0, offsetof(Elf64_Shdr, sh_size)), ~quint64(0));
        });
    }

    void fileWithoutVersionDataChangesNothing() {
        QFETCH(QString, path);
        // Reading the well-formed file first gives values that a read of the bad file would
        // visibly replace.
        ReadVersionInfo(m_wellFormed);
        const Getters before;
        QCOMPARE(before.product, QStringLiteral("product 040904B0"));

        // The reader must find no version data in the file before ReadVersionInfo is even asked to
        // read it.
        QCOMPARE(VersionData::size(path), quint64(0));
        ReadVersionInfo(path);
        const Getters after;
        QCOMPARE(after.comments, before.comments);
        QCOMPARE(after.company, before.company);
        QCOMPARE(after.fileVersion, before.fileVersion);
        QCOMPARE(after.product, before.product);
    }

    // A block that is there but damaged is read like one without a translation list.
    void damagedBlockGivesTheKeyNames() {
        ReadVersionInfo(m_wellFormed);
        QByteArray block = writeVersionBlock(
            contentWith(QList<quint32>{translationEntry(1033, 1200)}, {tableNamedByCode(UsEnglishUnicode)}));
        // Setting the root's wLength 4 bytes past the section's end makes the whole block
        // unreadable, which is expected to clear the earlier values rather than keep them.
        qToLittleEndian(quint16(block.size() + 4), block.data()); // root longer than the data
        readBlock(block);
        QCOMPARE(GetVersionProductName(), QStringLiteral("ProductName"));
        QCOMPARE(GetVersionComments(), QStringLiteral("Comments"));
    }
};

QTEST_GUILESS_MAIN(FileMetaDataTest)
#include "FileMetaDataTest.moc"
